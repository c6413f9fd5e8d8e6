/*
 * Casts the ray, stores the hit and only then tests its tag, so an object with an unwanted tag
 * hides those behind it.
 */
#include "arena/RayController.h"

#include <algorithm>

RayController::RayController(const Ray& ray, float distance, LayerMask layerMask, std::vector<std::string> targetTags)
    : ray_(ray), rayDistance_(distance), layerMask_(layerMask), targetTags_(std::move(targetTags)) {}

// Normalizes the direction, so its length does not matter; the other constructor takes its ray as
// given.
RayController::RayController(const Vector3& origin, const Vector3& direction, float distance, LayerMask layerMask,
                             std::vector<std::string> targetTags)
    : RayController(Ray{origin, Normalized(direction)}, distance, layerMask, std::move(targetTags)) {}

bool RayController::Raycast() {
    hit_ = Physics::Raycast(ray_, rayDistance_, layerMask_);
    if (!hit_) return false;
    return targetTags_.empty() || std::ranges::find(targetTags_, hit_->object->tag) != targetTags_.end();
}
