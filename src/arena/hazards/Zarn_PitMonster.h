// The creature in a TwinCity pit. In sudden death it looks around, then drags a neighbouring robot down.
#pragma once

#include "foundation/Common.h"

namespace engine {
class Animator;
class AudioClip;
class AudioSource;
class ParticleSystem;
}  // namespace engine

class Zarn_Robot;
class Zarn_Tile;

class Zarn_PitMonster : public Component {
public:
    static void Describe(Description<Zarn_PitMonster>& type);

    Ref<AudioClip> soundClip;
    bool isSearchActive = false;
    bool isMonsterActive = false;
    Ref<SceneObject> scopeModel;
    Ref<SceneObject> monsterModel;
    Ref<ParticleSystem> showEffect;
    Ref<Zarn_Robot> targetRobot;
    Ref<Zarn_Tile> targetTile;
    Ref<Animator> monsterAnimator;
    Ref<Animator> scopeAnimator;
    Ref<Zarn_Tile> parentTile;
    Ref<AudioSource> audio;
    Ref<SceneObject> monsterPivot;

    void MonsterTargetSearchAnimationStart();
    // A zero direction does nothing. The attack always ends, also when the robot cannot be pulled in.
    void DoAttack(const Vector3& targetDir);
    void PullRobot();
    void OnAttackFinished();
    void ForcedCancel();

private:
    void OnWake() override;
    void OnStart() override;
    Routine Search();
    Routine Attack(Vector3 targetDir);
    Routine TurnToward(Vector3 targetDir);
};
