// One ray query that counts the nearest hit only when it has one of the wanted tags. With no tags, any hit counts.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/physics/Physics.h"
#include "foundation/Common.h"

class RayController {
public:
    RayController(const Ray& ray, float distance, LayerMask layerMask, std::vector<std::string> targetTags);
    RayController(const Vector3& origin, const Vector3& direction, float distance, LayerMask layerMask,
                  std::vector<std::string> targetTags);

    bool Raycast();
    // What the last Raycast hit, whatever its tag.
    Ref<SceneObject> GetHitedSceneObject() const { return hit_ ? hit_->object : nullptr; }

private:
    Ray ray_;
    float rayDistance_;
    LayerMask layerMask_;
    std::vector<std::string> targetTags_;
    std::optional<RayHit> hit_;
};
