// Physics queries. They see transforms as they are now. Results come in the order in which the colliders were created,
// unless said otherwise, and a ray ignores a collider that it starts inside.
#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/scene/Layers.h"

namespace engine {

struct RayHit {
    Ref<Collider> collider;
    Ref<SceneObject> object;
    Vector3 point;
    float distance = 0;
};

namespace Physics {

constexpr float kEndless = std::numeric_limits<float>::infinity();

// The nearest hit. The ray's direction may have any length.
std::optional<RayHit> Raycast(const Ray& ray, float maxDistance = kEndless, LayerMask layers = {});
// Nearest first.
std::vector<RayHit> RaycastAll(const Ray& ray, float maxDistance = kEndless, LayerMask layers = {});
std::vector<Ref<Collider>> OverlapSphere(const Vector3& center, float radius, LayerMask layers = {});
std::vector<Ref<Collider>> OverlapBox(const Vector3& center, const Vector3& halfSize, LayerMask layers = {},
                                      const Quaternion& rotation = kNoRotation);

}  // namespace Physics

}  // namespace engine
