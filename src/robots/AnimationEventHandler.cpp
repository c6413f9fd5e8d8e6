/*
 * Lets a robot's clips act on the rules through methods that are registered by name. Several
 * callbacks just raise a flag, and nothing here lowers one. The beam and wave callbacks also reach
 * the Zarn_Robot on the same object, and the attack callback passes its data to attackHandler.
 */
#include "robots/AnimationEventHandler.h"

#include "engine/content/Description.h"
#include "robots/Zarn_Robot.h"
#include "robots/combat/AttackData.h"

REGISTER_TYPE(AnimationEventHandler, Component);

void AnimationEventHandler::Describe(Description<AnimationEventHandler>& type) {
    using Handler = AnimationEventHandler;
    // Clips refer to these strings, so a string must not change without the data that uses it.
    type.Operation("AttackAnimationCallback", &Handler::AttackAnimationCallback)
        .Operation("WinAnimationEffectPlay", &Handler::WinAnimationEffectPlay)
        .Operation("OnDonePowerbeamAnimationCallback", &Handler::OnDonePowerbeamAnimationCallback)
        .Operation("OnFireWaveCallback", &Handler::OnFireWaveCallback)
        .Operation("OnDoneAttackAnimationCallback", &Handler::OnDoneAttackAnimationCallback)
        .Operation("OnDoneDamagedAnimationCallback", &Handler::OnDoneDamagedAnimationCallback)
        .Operation("OnDoneFireWaveAnimationCallback", &Handler::OnDoneFireWaveAnimationCallback)
        .Operation("OnDoneDodgeAnimationCallback", &Handler::OnDoneDodgeAnimationCallback)
        .Operation("OnDoneInActivityAnimationCallback", &Handler::OnDoneInActivityAnimationCallback)
        .Operation("OnDoneSpawnAnimationCallback", &Handler::OnDoneSpawnAnimationCallback)
        .Operation("OnDoneStopAnimationCallback", &Handler::OnDoneStopAnimationCallback)
        .Operation("OnDoneCollideWithRobotAnimationCallback", &Handler::OnDoneCollideWithRobotAnimationCallback);
}

void AnimationEventHandler::AttackAnimationCallback(Ref<AttackData> attackData) {
    // A clip can fire this event when no attack runs, and calling an empty std::function would
    // throw.
    if (attackHandler) attackHandler(*attackData);
}

void AnimationEventHandler::OnDonePowerbeamAnimationCallback() {
    // Comes before the flag, so whoever waits for isDoneAttack finds that the robot has already
    // dealt with the end of its beam.
    sceneObject->Get<Zarn_Robot>()->OnEndBeamCallback();
    isDoneAttack = true;
}

void AnimationEventHandler::OnFireWaveCallback() {
    sceneObject->Get<Zarn_Robot>()->UseExtraCard();
}

void AnimationEventHandler::OnDoneSpawnAnimationCallback() {
    Log::Info("Done Sapwn");
    isDoneSpawn = true;
}
