// Marks an object as one that moves, so that its collider raises trigger contacts. Unless it is kinematic, it also
// flies and falls by itself and bounces off solid colliders that have no body. That motion is for debris, not for
// rules.
#pragma once

#include "engine/scene/Component.h"

namespace engine {

class RigidBody : public Component {
public:
    static void Describe(Description<RigidBody>& type);

    bool isKinematic = false;
    bool useGravity = true;
    float mass = 1;
    float bounciness = 0.3F;
    Vector3 velocity;
    // Degrees per second about each world axis.
    Vector3 spin;

    // Acts for one fixed step.
    void AddForce(const Vector3& force) { AddImpulse(force * Time::kStep); }
    void AddImpulse(const Vector3& impulse) { velocity += impulse / mass; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFixedUpdate() override;
    void Bounce(const Collider& own);
};

}  // namespace engine
