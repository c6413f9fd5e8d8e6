// Runs one robot through the state graph (docs/robots.md), and holds all that the shared states know about it.
//
// To make a robot act, set `behavior`; to push it, `knockbackInfor`; to hurt it, call Zarn_Robot::GetDamage. Every
// chain of states ends in IdleState with the robot alone on the centre of a tile, or in the robot's removal.
#pragma once

#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Layers.h"
#include "foundation/Common.h"
#include "robots/Zarn_RobotBehavior.h"
#include "robots/combat/HitRecords.h"
#include "robots/fsm/StateBase.h"

namespace engine {
class Animator;
}
class AnimationEventHandler;
class BaseAttack;
class MoveController;
class Zarn_ModuleCardBase;
class Zarn_Robot;

class StateMachine : public Component {
public:
    static void Describe(Description<StateMachine>& type);

    StateMachine();
    ~StateMachine() override;

    void ChangeState(Ref<StateBase> newState);
    bool IsIdle() const;

    const Vector3& MoveDir() const { return moveDir_; }
    void SetMoveDir(const Vector3& direction) { moveDir_ = Normalized(direction); }

    Ref<Zarn_Robot> owner;
    Ref<Animator> animator;
    Ref<AnimationEventHandler> aniEventHandler;
    Ref<StateBase> currentState;
    Ref<StateBase> prevState;

    std::optional<Zarn_RobotBehavior> behavior;
    std::optional<KnockbackInfor> knockbackInfor;
    std::optional<AttackInfo> attackInfo;
    std::optional<CollisionData> collisionData;
    std::optional<Vector3> destPos;
    bool isKnockback = false;
    bool isDead = false;

private:
    void OnWake() override;
    void OnUpdate() override;

    Vector3 moveDir_{0};
};
