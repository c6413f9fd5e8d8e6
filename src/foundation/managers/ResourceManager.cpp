/*
 * Builds the paths for prefabs, addressable objects and XML files and passes them to Content.
 * Failures differ by call: Instantiate logs and returns an empty reference, while LoadXmlDoc
 * throws and so never returns a document that failed to parse.
 */
#include "foundation/managers/ResourceManager.h"

#include <pugixml.hpp>

#include "engine/content/Template.h"
#include "foundation/managers/Managers.h"

Ref<SceneObject> ResourceManager::Instantiate(const std::string& path, Ref<SceneObject> parent) const {
    if (const Ref<Template> original = Load<Template>("Prefabs/" + path)) return original->Instantiate(parent);
    Log::Info("Failed to load prefab : {}", path);
    return nullptr;
}

Loading<SceneObject> ResourceManager::InstantiateAsync(const std::string& key) const {
    return Content::InstantiateAsync("Assets/_Prefabs/" + key);
}

Loading<SceneObject> ResourceManager::InstantiateAsync(const std::string& key, Ref<Object> owner,
                                                       std::function<void(Ref<SceneObject>)> callback) const {
    Loading<SceneObject> loading = InstantiateAsync(key);
    // The callback is tied to the lasting Managers object, not to the owner. Tied to the owner, it
    // would not run once the owner is gone, and nothing would release the finished object.
    loading.Then(Managers::Instance(), [owner, callback = std::move(callback)](Ref<SceneObject> go) {
        // An owner that is gone has usually gone with its scene, and the object must not stray into the next one.
        if (owner) {
            // The object is empty if the load failed, so callbacks must check it.
            callback(go);
        } else {
            Content::ReleaseInstance(go);
        }
    });
    return loading;
}

void ResourceManager::Destroy(Ref<SceneObject> go) const {
    if (go) go->Destroy();
}

void ResourceManager::DestoryAndRelease(Ref<SceneObject> go) const {
    if (!Content::ReleaseInstance(go)) Log::Error("Fail release");
}

std::shared_ptr<pugi::xml_document> ResourceManager::LoadXmlDoc(const std::string& fileName) const {
    auto document = std::make_shared<pugi::xml_document>();
    const pugi::xml_parse_result read = document->load_file(Content::FileOf("UIPrefabInfo/" + fileName).c_str());
    if (!read) throw ContentError(fileName + ": " + read.description());
    return document;
}
