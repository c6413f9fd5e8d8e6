/*
 * Stretches three pooled effects between a fixed start and a target, anew on each update.
 * BeamStart fetches the parts, OnUpdate places them, and BeamEnd gives them back and calls onEnd.
 * If the target goes away first, the beam stays as last drawn until BeamEnd.
 */
#include "robots/combat/PowerBeamEffect.h"

#include "engine/audio/AudioSource.h"
#include "engine/content/Description.h"
#include "engine/graphics/Renderer.h"
#include "engine/physics/Physics.h"
#include "robots/Feedback.h"

using Define::Effects;

REGISTER_TYPE(PowerBeamEffect, Component);

void PowerBeamEffect::Describe(Description<PowerBeamEffect>& type) {
    type.Field("beamEndOffset", &PowerBeamEffect::beamEndOffset)
        .Field("textureScrollSpeed", &PowerBeamEffect::textureScrollSpeed)
        .Field("textureLengthScale", &PowerBeamEffect::textureLengthScale);
}

void PowerBeamEffect::BeamStart(Ref<SceneObject> aim, const Vector3& from) {
    beamStart = Feedback::Effect(Effects::VFX_PowerbeamHead, from);
    beamEnd = Feedback::Effect(Effects::VFX_PowerbeamTail, from);
    beam = Feedback::Effect(Effects::VFX_PowerbeamBody, from);
    target = aim;
    isBeamOn = true;
    if (const auto hum = beamStart->Get<AudioSource>()) hum->Play();
    Feedback::Sound(Sounds::kPowerBeam);
    // Places the parts at once, so the beam is not left bunched up at its origin. The parts,
    // target and isBeamOn must be set before this.
    OnUpdate();
}

void PowerBeamEffect::OnUpdate() {
    if (!isBeamOn || !target) return;
    const Vector3 start = beamStart->Position();
    // Taking the start's height keeps the beam level whatever the target's height.
    const Vector3 aim = WithY(target->Position(), start.y);
    const float length = Distance(start, aim);
    const auto hit = Physics::Raycast({start, aim - start}, length, LayerMask::Of({"Robot", "Wall"}));
    // A hit 6 away with an offset of 1 ends the beam at 5. With no hit it runs the full way to the
    // aim.
    const Vector3 end = hit ? MoveTowards(hit->point, start, beamEndOffset) : aim;

    beamEnd->SetPosition(end);
    beamStart->LookAt(end);
    beamEnd->LookAt(start);
    for (const Ref<LineRenderer>& line : beam->GetAllInChildren<LineRenderer>()) {
        line->points = {start, end};
        // A target 6 away with a textureLengthScale of 3 gives 2 repeats.
        line->MainMaterial().textureScale.x = length / textureLengthScale;
        line->MainMaterial().textureOffset.x -= Time::kStep * textureScrollSpeed;
    }
}

void PowerBeamEffect::BeamEnd() {
    isBeamOn = false;
    target = nullptr;
    // Each reference is cleared as its part goes back, so none is kept to a pooled object. The
    // callback comes last, when the beam is already off.
    for (Ref<SceneObject>* part : {&beamStart, &beamEnd, &beam}) Feedback::Return(std::exchange(*part, nullptr));
    if (onEnd) onEnd();
}
