// Loads assets and templates. A callback runs in a later frame, and not at all if its owner is gone by then.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Content.h"
#include "foundation/Common.h"

namespace pugi {
class xml_document;
}

class ResourceManager {
public:
    // A built-in resource; empty when there is none.
    template <class T>
    Ref<T> Load(std::string_view path) const {
        return Content::LoadResource<T>(path);
    }
    // From the built-in resource "Prefabs/" + path.
    Ref<SceneObject> Instantiate(const std::string& path, Ref<SceneObject> parent = nullptr) const;

    // From the address "Assets/_Prefabs/" + key, at the top level of the active scene.
    Loading<SceneObject> InstantiateAsync(const std::string& key) const;
    Loading<SceneObject> InstantiateAsync(const std::string& key, Ref<Object> owner,
                                          std::function<void(Ref<SceneObject>)> callback) const;

    template <class T>
    Loading<T> LoadAsync(std::string key) const {
        return Content::LoadAsync<T>(std::move(key));
    }
    template <class T>
    void LoadAsync(std::string key, Ref<Object> owner, std::function<void(Ref<T>)> callback) const {
        LoadAsync<T>(std::move(key)).Then(owner, std::move(callback));
    }

    // Everything under an address or label: as one list, or one asset at a time.
    template <class T>
    Pending<std::vector<Ref<T>>> LoadAllAsync(std::string key) const {
        return Content::LoadAllAsync<T>(std::move(key));
    }
    template <class T>
    void LoadAllAsync(std::string key, Ref<Object> owner, std::function<void(Ref<T>)> callback) const {
        LoadAllAsync<T>(std::move(key)).Then(owner, [callback](const std::vector<Ref<T>>& assets) {
            for (const Ref<T>& asset : assets) callback(asset);
        });
    }

    void Release(Ref<Asset> asset) const { Content::Release(asset); }
    void Destroy(Ref<SceneObject> go) const;
    // For an object made by InstantiateAsync.
    void DestoryAndRelease(Ref<SceneObject> go) const;

    // From the content folder UIPrefabInfo. Throws ContentError.
    std::shared_ptr<pugi::xml_document> LoadXmlDoc(const std::string& fileName) const;
};
