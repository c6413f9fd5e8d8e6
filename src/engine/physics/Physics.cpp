/*
 * Answers ray and overlap queries by testing each running collider in PhysicsWorld's list, with no
 * spatial index, so the cost grows with the number of colliders. The layer mask is checked first,
 * which spares filtered colliders the work of bringing their world shape up to date. Both overlap
 * queries build a Shape and share one loop.
 */
#include "engine/physics/Physics.h"

#include <algorithm>

#include "engine/physics/PhysicsWorld.h"

namespace engine::Physics {
namespace {

std::vector<Ref<Collider>> Overlap(const Shape& shape, LayerMask layers) {
    std::vector<Ref<Collider>> found;
    for (Collider* collider : PhysicsWorld::Colliders()) {
        if (layers.Contains(collider->sceneObject->layer) && shape.Overlaps(collider->WorldShape())) {
            found.emplace_back(collider);
        }
    }
    return found;
}

}  // namespace

std::optional<RayHit> Raycast(const Ray& ray, float maxDistance, LayerMask layers) {
    // Collects and sorts every hit to return one, so it costs as much as RaycastAll.
    const std::vector<RayHit> hits = RaycastAll(ray, maxDistance, layers);
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<RayHit> RaycastAll(const Ray& ray, float maxDistance, LayerMask layers) {
    // Shape::Entry needs a unit direction, and its result is then in world units: direction (0, 0,
    // 5) with maxDistance 3 reaches 3 units, not 15.
    const Ray unitRay{ray.origin, Normalized(ray.direction)};
    std::vector<RayHit> hits;
    // A direction without length points nowhere and hits nothing.
    if (unitRay.direction == kZero) return hits;
    for (Collider* collider : PhysicsWorld::Colliders()) {
        if (!layers.Contains(collider->sceneObject->layer)) continue;
        const std::optional<float> distance = collider->WorldShape().Entry(unitRay);
        if (!distance || *distance > maxDistance) continue;
        hits.push_back({collider, collider->sceneObject, unitRay.origin + unitRay.direction * *distance, *distance});
    }
    // Stable, so that hits at equal distances stay in the colliders' order of creation.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RayHit& a, const RayHit& b) { return a.distance < b.distance; });
    return hits;
}

std::vector<Ref<Collider>> OverlapSphere(const Vector3& center, float radius, LayerMask layers) {
    return Overlap(Shape::Sphere(center, radius), layers);
}

std::vector<Ref<Collider>> OverlapBox(const Vector3& center, const Vector3& halfSize, LayerMask layers,
                                      const Quaternion& rotation) {
    return Overlap(Shape::Box(center, halfSize, rotation), layers);
}

}  // namespace engine::Physics
