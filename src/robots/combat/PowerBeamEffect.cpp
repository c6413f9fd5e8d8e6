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

void PowerBeamEffect::BeamStart(Ref<SceneObject> target, const Vector3& from) {
    head_ = Feedback::Effect(Effects::VFX_PowerbeamHead, from);
    tail_ = Feedback::Effect(Effects::VFX_PowerbeamTail, from);
    body_ = Feedback::Effect(Effects::VFX_PowerbeamBody, from);
    target_ = target;
    if (const auto hum = head_->Get<AudioSource>()) hum->Play();
    Feedback::Sound(Sounds::kPowerBeam);
    OnUpdate();
}

void PowerBeamEffect::OnUpdate() {
    if (!target_) return;
    const Vector3 start = head_->Position();
    const Vector3 aim = WithY(target_->Position(), start.y);
    const float length = Distance(start, aim);
    const auto hit = Physics::Raycast({start, aim - start}, length, LayerMask::Of({"Robot", "Wall"}));
    const Vector3 end = hit ? MoveTowards(hit->point, start, beamEndOffset) : aim;

    tail_->SetPosition(end);
    head_->LookAt(end);
    tail_->LookAt(start);
    for (const Ref<LineRenderer>& line : body_->GetAllInChildren<LineRenderer>()) {
        line->points = {start, end};
        line->MainMaterial().textureScale.x = length / textureLengthScale;
        line->MainMaterial().textureOffset.x -= Time::kStep * textureScrollSpeed;
    }
}

void PowerBeamEffect::BeamEnd() {
    target_ = nullptr;
    for (Ref<SceneObject>* part : {&head_, &tail_, &body_}) Feedback::Return(std::exchange(*part, nullptr));
    if (onEnd) onEnd();
}
