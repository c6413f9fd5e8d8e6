// Runs one robot through the state graph (docs/robots.md), and holds all that the shared states know about it.
//
// To make a robot act, set `behavior`; to push it, `knockbackInfor`; to hurt it, call Zarn_Robot::GetDamage. Every
// chain of states ends in IdleState with the robot alone on the centre of a tile, or in the robot's removal.
#pragma once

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

    // Ends the routines that run on this component. No state changes nothing.
    void ChangeState(Ref<StateBase> newState);
    bool IsIdle() const;
    // Whether the robot will neither move nor be moved unless something new happens to it.
    bool IsAtRest() const;

    // Raises the behaviour flag, which holds the match until the robot is idle again.
    void BeginActing() const;
    void PlayClip(const std::string& clip, float fade = 0.1F) const;

    Vector3 Position() const { return sceneObject->Position(); }
    // The middle of the robot's collider.
    Vector3 BodyCentre() const;
    // These two keep the robot upright, and ignore a zero direction.
    void Face(const Vector3& direction) const;
    // One frame's share of the turn. True when the robot faces that way.
    bool TurnToward(const Vector3& direction, float deltaTime) const;

    const Vector3& MoveDir() const { return moveDir_; }
    void SetMoveDir(const Vector3& direction);

    void QueueHit(const AttackInfo& hit);
    // Drops a pending knock-back together with its destination.
    void CancelKnockback();
    void ForgetPastEncounters();

    Ref<Zarn_Robot> owner;
    Ref<Animator> animator;
    Ref<AnimationEventHandler> aniEventHandler;
    Ref<StateBase> currentState;
    Ref<StateBase> prevState;

    // Units per second.
    float moveSpeed = 7;
    float knockbackSpeed = 8;
    float fallSpeed = 7;
    // The share of the remaining turn that a robot makes per second.
    float angular = 20;

    LayerMask robotMask;
    LayerMask trapMask;
    LayerMask wallMask;
    LayerMask holeMask;
    LayerMask itemMask;

    // What has been asked of the robot, or done to it.
    std::optional<Zarn_RobotBehavior> behavior;
    std::optional<KnockbackInfor> knockbackInfor;
    // The hits that the damaged state has yet to apply, and the last one received or applied.
    std::vector<AttackInfo> pendingHits;
    std::optional<AttackInfo> attackInfo;
    bool isKnockback = false;
    bool isDodgeAttack = false;
    bool isInActivity = false;
    // From the start of a fall or a death: collisions, pushes and attacks pass the robot by.
    bool isDead = false;

    // The movement under way.
    std::unique_ptr<MoveController> moveController;
    std::optional<Vector3> destPos;
    Vector3 startPos;
    Vector3 startScale;
    Ref<Zarn_Tile> startTile;
    float elapsedTime = 0;
    float moveTime = 0;
    bool isMoving = false;
    bool isDetectSomething = false;
    bool isDoneMove = false;
    bool isDoneWalkTo = false;
    bool isDoneKnockback = false;
    bool isDoneFall = false;

    // What the robot is touching, so that each contact counts once.
    std::optional<CollisionData> collisionData;
    Ref<SceneObject> collidedRobot;
    Ref<SceneObject> collidedTrap;
    Ref<SceneObject> collidedWall;
    bool isDonePushDecision = false;

    // The attack under way.
    std::unique_ptr<BaseAttack> attack;
    Ref<Zarn_ModuleCardBase> attackModule;
    std::vector<Ref<Zarn_Robot>> lastAttackRobots;
    bool isPlayAttackAnimation = false;

    std::string prevDamagedAnimation = "Damaged";

private:
    void OnWake() override;
    void OnUpdate() override;
    void Step();

    Vector3 moveDir_;
    Time::FrameNumber steppedFrame_ = -1;
};
