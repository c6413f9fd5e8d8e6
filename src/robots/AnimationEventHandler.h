// What the robots' clips call by name (data/Robots/Animations.json). The end of a clip raises a flag that a decision
// waits for; the state that plays the clip lowers it again.
#pragma once

#include <functional>

#include "foundation/Common.h"

class AttackData;

class AnimationEventHandler : public Component {
public:
    static void Describe(Description<AnimationEventHandler>& type);

    void AttackAnimationCallback(Ref<AttackData> attackData);
    void WinAnimationEffectPlay(Ref<AttackData> /*attackData*/) {}
    void OnDonePowerbeamAnimationCallback();
    void OnFireWaveCallback();
    // A throw's clip does not call this one: the projectile does, when it has landed.
    void OnDoneAttackAnimationCallback() { isDoneAttack = true; }
    void OnDoneDamagedAnimationCallback() { isDoneDamaged = true; }
    void OnDoneFireWaveAnimationCallback() { isDoneFireWave = true; }
    void OnDoneDodgeAnimationCallback() { isDoneDodge = true; }
    void OnDoneInActivityAnimationCallback() { isDoneInActivity = true; }
    void OnDoneSpawnAnimationCallback();
    void OnDoneStopAnimationCallback() { isDoneStop = true; }
    void OnDoneCollideWithRobotAnimationCallback() { isDoneCollideWithRobot = true; }

    // Set while an attack runs.
    std::function<void(const AttackData&)> attackHandler;
    bool isDoneDamaged = false;
    bool isDoneFireWave = false;
    bool isDoneAttack = false;
    bool isDoneDodge = false;
    bool isDoneInActivity = false;
    bool isDoneSpawn = false;
    bool isDoneStop = false;
    bool isDoneCollideWithRobot = false;
};
