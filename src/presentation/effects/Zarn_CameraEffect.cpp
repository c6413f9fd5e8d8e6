/*
 * Jolts the camera object's local position at random, and colours the vignette of the match's
 * post-process volume. SetShakeType stores a duration and a magnitude that Shake reads, so the
 * type has to be set before the routine starts. SetVignette needs no such preparation and starts
 * its own fade.
 */
#include "presentation/effects/Zarn_CameraEffect.h"

#include "arena/camera/CameraMovement.h"
#include "engine/content/Description.h"
#include "engine/core/Random.h"
#include "engine/graphics/Lighting.h"
#include "match/GameController.h"
#include "match/Zarn_PlayerInfo.h"
#include "match/Zarn_PlayerManager.h"

namespace {

struct ShakeStrength {
    float duration;
    float magnitude;
};

// Grouped labels share the row that ends their group. A type without a case gets 1.7 seconds at
// 0.5.
ShakeStrength StrengthOf(CameraShakeType type) {
    using enum CameraShakeType;
    switch (type) {
        case None: return {0, 0};
        case Attack:
        case CrossFire:
        case Timebomb:
        case EMP: return {1.7F, 0.25F};
        case RepulsionBlast:
        case Grenade:
        case ShockWave:
        case Bomb:
        case Ballista: return {1.7F, 1};
        case PowerBeam: return {0.85F, 1};
        case SawBlade: return {0.34F, 0.5F};
        case DoubleAttack: return {1.7F, 0.6F};
        case Pernerate: return {0.51F, 0.6F};
        case Amargeddon: return {2.5F, 3};
        case Satlite: return {2, 2};
        default: return {1.7F, 0.5F};
    }
}

bool IsGameOver() {
    return GameController::PhaseType() == Define::Phase::GameOver;
}

bool IsShotRunning() {
    return Zarn_PlayerManager::S->I->playerCamRoot->isMoving;
}

Ref<PostProcessVolume> Volume() {
    return GameController::instance ? GameController::instance->postProcessVolume : nullptr;
}

}  // namespace

REGISTER_TYPE(Zarn_CameraEffect, Component);

// Shake reads both members every frame, so a type set during a shake changes the one that is
// running.
void Zarn_CameraEffect::SetShakeType(CameraShakeType shakeType) {
    if (IsGameOver()) return;
    const ShakeStrength strength = StrengthOf(shakeType);
    duration = strength.duration;
    magnitude = strength.magnitude;
}

Routine Zarn_CameraEffect::Shake() {
    constexpr float kSidewaysShare = 0.25F;
    constexpr float kDecayPerFrame = 0.95F;
    if (IsGameOver() || IsShotRunning() || isShakePlaying) co_return;
    isShakePlaying = true;
    // Read after the isShakePlaying guard: a second shake that began in mid-jolt would take a
    // displaced position for the resting one and leave the camera there.
    const Vector3 origin = sceneObject->LocalPosition();
    for (const Time::FrameNumber start = Time::Frame(); Time::Since(start) < duration;) {
        const auto jolt = [this] { return Random::Looks().Range(-magnitude, magnitude); };
        sceneObject->SetLocalPosition({jolt() * kSidewaysShare, jolt() * kSidewaysShare, origin.z + jolt()});
        // A magnitude of 1 is down to about 0.6 after ten frames. The member itself shrinks, so
        // another Shake without a new SetShakeType starts from what is left.
        magnitude *= kDecayPerFrame;
        co_await NextFrame();
    }
    sceneObject->SetLocalPosition(origin);
    isShakePlaying = false;
}

void Zarn_CameraEffect::SetVignette(const Color& newColor) {
    if (IsGameOver() || !Volume()) return;
    Volume()->vignette = {.active = true, .color = newColor, .intensity = 0.5F, .smoothness = 0.2F};
    StartRoutine(FadeVignette());
}

void Zarn_CameraEffect::VignetteOff() const {
    if (Volume()) Volume()->vignette.active = false;
}

Routine Zarn_CameraEffect::FadeVignette() {
    constexpr float kSeconds = 1.7F;
    constexpr float kFadePerSecond = 0.5F;
    isSaturating = true;
    for (const Time::FrameNumber start = Time::Frame(); Time::Since(start) < kSeconds;) {
        float& intensity = Volume()->vignette.intensity;
        // The clamp holds the intensity at zero once the starting 0.5 is used up, which comes
        // before the 1.7 seconds end.
        intensity = Clamp01(intensity - Time::kStep * kFadePerSecond);
        co_await NextFrame();
    }
    isSaturating = false;
    VignetteOff();
}
