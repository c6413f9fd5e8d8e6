/*
 * Moves non-kinematic bodies one fixed step at a time and resolves their contacts with solid
 * colliders. Each step applies gravity, then moves and turns the object, then lets Bounce push it
 * out of whatever it now overlaps. There is no sweep between the old and new positions, so a fast
 * body can pass through a thin collider.
 */
#include "engine/physics/RigidBody.h"

#include <algorithm>

#include "engine/content/Description.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

constexpr float kGravity = 9.81F;
// The share of its sliding and spinning that a body keeps in each step of contact.
constexpr float kContactSlip = 0.9F;

}  // namespace

REGISTER_TYPE(RigidBody, Component);

void RigidBody::Describe(Description<RigidBody>& type) {
    type.Field("isKinematic", &RigidBody::isKinematic)
        .Field("useGravity", &RigidBody::useGravity)
        .Field("mass", &RigidBody::mass)
        .Field("bounciness", &RigidBody::bounciness)
        .Field("velocity", &RigidBody::velocity)
        .Field("spin", &RigidBody::spin);
}

void RigidBody::OnEnable() {
    PhysicsWorld::Add(*this);
}

void RigidBody::OnDisable() {
    PhysicsWorld::Remove(*this);
}

void RigidBody::OnFixedUpdate() {
    if (isKinematic) return;
    // Velocity changes before position, so this step's move already includes this step's gravity.
    if (useGravity) velocity.y -= kGravity * Time::kStep;
    sceneObject->SetPosition(sceneObject->Position() + velocity * Time::kStep);
    // Multiplying on the left turns about world axes; normalizing keeps rounding errors from
    // building up over many steps.
    sceneObject->SetRotation(glm::normalize(AngleAxis(Length(spin) * Time::kStep, spin) * sceneObject->Rotation()));
    const Ref<Collider> own = sceneObject->Get<Collider>();
    if (own && own->IsRunning() && !own->isTrigger) Bounce(*own);
}

// The body bounces as the largest ball that fits in its collider.
void RigidBody::Bounce(const Collider& own) {
    for (const Collider* other : PhysicsWorld::Colliders()) {
        // Fetched anew for each collider, because an earlier contact in this loop may have moved
        // the object.
        const Shape& shape = own.WorldShape();
        // Leaving out objects with a body also leaves out this body's own collider.
        if (other->isTrigger || !shape.Overlaps(other->WorldShape()) || other->sceneObject->Get<RigidBody>()) continue;
        const float radius =
            shape.isBox ? std::min({shape.halfSize.x, shape.halfSize.y, shape.halfSize.z}) : shape.radius;
        const Vector3 away = shape.center - other->WorldShape().ClosestPoint(shape.center);
        const float depth = radius - Length(away);
        // A box may overlap with a corner while its inner ball touches nothing; then there is no
        // bounce.
        if (depth <= 0) continue;

        // With the center inside the other shape, the closest point is the center itself and gives
        // no direction, so the body is pushed up.
        const Vector3 normal = Normalized(away) == kZero ? kUp : Normalized(away);
        // Only the part of the velocity that heads into the surface; zero if the body is already
        // leaving.
        const Vector3 inward = normal * std::min(glm::dot(velocity, normal), 0.0F);
        sceneObject->SetPosition(sceneObject->Position() + normal * depth);
        // Falling at 10 onto a floor with bounciness 0.3, inward is (0, -10, 0), and the body
        // leaves upward at 3. Sideways speed is only multiplied by kContactSlip.
        velocity = (velocity - inward) * kContactSlip - inward * bounciness;
        spin *= kContactSlip;
    }
}

}  // namespace engine
