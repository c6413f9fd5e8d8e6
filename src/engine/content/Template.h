// A tree of scene objects described in JSON; docs/content.md has the format.
#pragma once

#include <string>

#include "engine/content/Asset.h"
#include "engine/core/Json.h"
#include "engine/scene/SceneObject.h"

namespace engine {

class Template : public Asset {
public:
    void ReadFile(const std::string& path) override;

    // The copy has the template's name and its authored local pose. Throws ContentError and leaves nothing behind.
    Ref<SceneObject> Instantiate(Ref<SceneObject> parent = nullptr) const;
    // With this world pose, set before anything wakes.
    Ref<SceneObject> Instantiate(const Vector3& position, const Quaternion& rotation,
                                 Ref<SceneObject> parent = nullptr) const;
    // Built but inactive, so nothing has woken: for setting fields first, and for checking content.
    Ref<SceneObject> InstantiateAsleep(Ref<SceneObject> parent = nullptr) const;

    // A component of the template's root with its authored fields, to be read only. It is in no scene and never wakes.
    template <class T>
    Ref<T> Get() const {
        return Prototype()->template Get<T>();
    }

    // With every "extends" and parameter worked out.
    const Json& Tree() const { return tree_; }

    ~Template() override;

private:
    Ref<SceneObject> Prototype() const;

    std::string path_;
    Json tree_;
    mutable Ref<SceneObject> prototype_;
};

}  // namespace engine
