/*
 * Moves its ripple to the point of a hit, sizes it equally on all axes by the hit's scale and
 * plays it.
 */
#include "presentation/effects/ShieldEffect.h"

#include "engine/content/Description.h"
#include "engine/graphics/ParticleSystem.h"

REGISTER_TYPE(ShieldEffect, Component);

void ShieldEffect::Describe(Description<ShieldEffect>& type) {
    type.Field("ripple", &ShieldEffect::ripple);
}

void ShieldEffect::OnHit(const Vector3& hitPos, float hitScale) {
    ripple->sceneObject->SetPosition(hitPos);
    ripple->sceneObject->SetLocalScale(Vector3(hitScale));
    ripple->Play();
}
