// Zarn_Robot's looks and sounds.
#include "arena/Zarn_PrefabFactory.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scenes.h"
#include "presentation/effects/ShieldEffect.h"
#include "presentation/effects/Zarn_ParticleManager.h"
#include "presentation/sound/Zarn_RobotAudioController.h"
#include "robots/Feedback.h"
#include "robots/Zarn_Robot.h"
#include "robots/combat/PowerBeamEffect.h"

using Define::Effects;

// Follows the body bone, or takes a point kUp above the robot when there is no such child.
Vector3 Zarn_Robot::GetCenterPosition() const {
    const Ref<SceneObject> body = sceneObject->Child("Bip001");
    return body ? body->Position() : Position() + kUp;
}

// One hit shows the first spark and two hits the second; none and three show neither.
void Zarn_Robot::ShowSparks() {
    // As a child of the robot the spark moves along with it. It can be null, and then the next
    // call tries again.
    const auto take = [this](Effects effect) {
        const Ref<SceneObject> spark = Feedback::Effect(effect, GetCenterPosition());
        if (spark) spark->SetParent(sceneObject);
        return spark;
    };
    // Going from 1 hit to 2 gives back the first spark before taking the second. The exchange
    // empties the field, so a spark is returned once, and the null checks below keep a repeated
    // call from taking another.
    if (hitCount_ != 1) Feedback::Return(std::exchange(spark1, nullptr));
    if (hitCount_ != 2) Feedback::Return(std::exchange(spark2, nullptr));
    if (hitCount_ == 1 && !spark1) spark1 = take(Effects::VFX_RobotSpark1);
    if (hitCount_ == 2 && !spark2) spark2 = take(Effects::VFX_RobotSpark2);
}

// Holds at most one bubble: switching on twice takes no second, and switching off without one does
// nothing.
void Zarn_Robot::ShieldEffectOn(bool on) {
    if (on && !shieldEffectObj) {
        shieldEffectObj = Zarn_ParticleManager::Instance->GetShieldEffect();
        if (shieldEffectObj)
            Zarn_ParticleManager::Instance->PlayParticle(shieldEffectObj->sceneObject, sceneObject, 1.0F);
    } else if (!on && shieldEffectObj) {
        Zarn_ParticleManager::Instance->ReturnShieldEffect(std::exchange(shieldEffectObj, nullptr));
    }
}

void Zarn_Robot::ShieldEffectPlay() {
    constexpr float kRippleScale = 2;
    Feedback::Sound(Sounds::kShieldHit);
    // A shield can be up without a bubble, for instance when its points rose from 0 to 1; then
    // there is only the sound.
    if (!shieldEffectObj) return;
    const Ref<SceneObject> bubble = shieldEffectObj->sceneObject;
    // The ripple starts this far above the bubble's position: a scale of 20 and a radius of 0.5
    // give 20 / 10 * 0.5 = 1.
    const float height = bubble->LocalScale().x / 10 * bubble->Get<SphereCollider>()->Radius();
    shieldEffectObj->OnHit(bubble->Position() + kUp * height, kRippleScale);
}

void Zarn_Robot::SoundPlay(const std::string& clipName) {
    const Ref<AudioClip> clip = audioController->ClipNamed(clipName);
    if (clip) audioController->PlayOneShot(clip, clipName == "movement" ? 0.5F : 1);
}

void Zarn_Robot::ChargeEffectPlay(int characterNumber) {
    constexpr auto kLanceTip =
        "Bip001/Bip001_Pelvis/Bip001_Spine/Bip001_Spine1/Bip001_Spine2/Bone_R_UpperArm/Bone_R_Forearm/Bone_R_hand/"
        "Dummy_R_Hand/LaunchPoint";
    if (characterNumber != static_cast<int>(RobotType::Zarn)) return;
    // All robots share their clips' events, and only one has a lance.
    if (const Ref<SceneObject> tip = sceneObject->Child(kLanceTip)) Feedback::EffectOn(Effects::VFX_ZarnCharging, tip);
}

void Zarn_Robot::MoveEffectPlay() {
    Zarn_ParticleManager::Instance->PlayParticle(Zarn_PrefabFactory::S->PopEffect(Effects::VFX_RobotRunSmoke),
                                                 Position(), sceneObject->Rotation() * Euler(0, 180, 0));
}

// Ends each beam found by its tag, whichever robot fired it. An object with that tag must carry a
// PowerBeamEffect.
void Zarn_Robot::OnEndBeamCallback() {
    for (const Ref<SceneObject>& beam : Scenes::FindAllTagged("PowerbeamModule")) {
        beam->Get<PowerBeamEffect>()->BeamEnd();
    }
}
