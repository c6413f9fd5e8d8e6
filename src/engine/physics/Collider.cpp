/*
 * Turns a collider's local center and dimensions into a world-space shape, built on demand and
 * cached. The subclasses supply MakeShape; the setters only mark the cache stale through Reshape,
 * so the rebuild waits for the next WorldShape call. Enabling and disabling enter the collider in
 * PhysicsWorld and withdraw it.
 */
#include "engine/physics/Collider.h"

#include <algorithm>

#include "engine/content/Description.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

REGISTER_TYPE(Collider, Component);
REGISTER_TYPE(SphereCollider, Collider);
REGISTER_TYPE(BoxCollider, Collider);

void Collider::Describe(Description<Collider>& type) {
    type.Field("isTrigger", &Collider::isTrigger).Field("center", &Collider::center_);
}

void Collider::SetCenter(const Vector3& center) {
    center_ = center;
    Reshape();
}

const Shape& Collider::WorldShape() const {
    const SceneObject& object = *sceneObject;
    // Reshape sets the cached version to 0 to force a rebuild, which relies on PoseVersion not
    // being 0 here.
    if (shapeVersion_ != object.PoseVersion()) {
        shapeVersion_ = object.PoseVersion();
        // A mirrored object has a negative scale; abs keeps it from giving a negative radius or
        // size.
        shape_ = MakeShape(object.ToWorld(center_), glm::abs(object.WorldScale()));
    }
    return shape_;
}

void Collider::OnEnable() {
    PhysicsWorld::Add(*this);
}

void Collider::OnDisable() {
    PhysicsWorld::Remove(*this);
}

void SphereCollider::Describe(Description<SphereCollider>& type) {
    type.Field("radius", &SphereCollider::radius_);
}

void SphereCollider::SetRadius(float radius) {
    radius_ = radius;
    Reshape();
}

Shape SphereCollider::MakeShape(const Vector3& center, const Vector3& scale) const {
    return Shape::Sphere(center, radius_ * std::max({scale.x, scale.y, scale.z}));
}

void BoxCollider::Describe(Description<BoxCollider>& type) {
    type.Field("size", &BoxCollider::size_);
}

void BoxCollider::SetSize(const Vector3& size) {
    size_ = size;
    Reshape();
}

Shape BoxCollider::MakeShape(const Vector3& center, const Vector3& scale) const {
    // Shape wants half sizes: a size of 1 at scale 4 gives 2.
    return Shape::Box(center, size_ * scale / 2.0F, sceneObject->Rotation());
}

}  // namespace engine
