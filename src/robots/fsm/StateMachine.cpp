/*
 * Drives each robot through its states in fixed steps. A step runs the current state's Action and
 * then its transitions, which may call ChangeState. The states keep their progress in this
 * component's fields, so a state finds there what the one before it left. Hits and pushes are
 * recorded here and wait until a state takes them up.
 */
#include "robots/fsm/StateMachine.h"

#include <algorithm>
#include <tuple>

#include "engine/animation/Animator.h"
#include "engine/content/Description.h"
#include "foundation/managers/Managers.h"
#include "match/SimulationObserver.h"
#include "robots/AnimationEventHandler.h"
#include "robots/Board.h"
#include "robots/Zarn_Robot.h"
#include "robots/combat/BaseAttack.h"
#include "robots/combat/MoveController.h"
#include "robots/fsm/IdleState.h"

REGISTER_TYPE(StateMachine, Component);

void StateMachine::Describe(Description<StateMachine>& type) {
    type.Field("moveSpeed", &StateMachine::moveSpeed)
        .Field("knockbackSpeed", &StateMachine::knockbackSpeed)
        .Field("fallSpeed", &StateMachine::fallSpeed)
        .Field("angular", &StateMachine::angular);
}

StateMachine::StateMachine() = default;
StateMachine::~StateMachine() = default;

void StateMachine::OnWake() {
    robotMask = LayerMask::Of({"Robot"});
    trapMask = LayerMask::Of({"Obstacle"});
    wallMask = LayerMask::Of({"Wall"});
    holeMask = LayerMask::Of({"Pit"});
    itemMask = LayerMask::Of({"Items"});
    owner = sceneObject->Get<Zarn_Robot>();
    animator = sceneObject->Get<Animator>();
    aniEventHandler = sceneObject->GetOrAdd<AnimationEventHandler>();
    // The first state arrives later, and until then Step has nothing to run.
    Managers::Resource().LoadAsync<StateBase>("Assets/_DataAssets/States/SpawnState", this,
                                              [this](Ref<StateBase> state) { ChangeState(state); });
}

// Who notices a collision first depends on the order of the steps, and the order in which the robots were made differs
// from client to client. So whichever machine is updated first steps them all, by seat.
void StateMachine::OnUpdate() {
    if (steppedFrame_ == Time::Frame() || !Zarn_ArenaSetter::S) return;
    // A copy, so that a robot leaving the arena during a step does not disturb the loop.
    const std::vector<Ref<Zarn_Robot>> robots = Board().robotsInArena;
    for (const Ref<Zarn_Robot>& robot : robots) {
        Guarded("robot state", [&] { robot->fsm->Step(); });
    }
}

void StateMachine::Step() {
    // Marks the frame as done before any work, so a second call in the same frame returns here.
    if (std::exchange(steppedFrame_, Time::Frame()) == Time::Frame() || !currentState) return;
    currentState->Action(*this, Time::kStep);
    currentState->CheckTransition(*this);
}

// Routines are stopped between exit and entry, so those of the old state end while those started
// by the new OnEnterState live on.
void StateMachine::ChangeState(Ref<StateBase> newState) {
    if (!newState) return;
    if (currentState) {
        currentState->OnExitState(*this);
        prevState = currentState;
    }
    StopAllRoutines();
    currentState = newState;
    currentState->OnEnterState(*this);
}

bool StateMachine::IsIdle() const {
    return static_cast<bool>(currentState.As<IdleState>());
}

// A queued hit or push will still move an idle robot, so being idle is not enough. A dead robot
// counts as at rest in any state.
bool StateMachine::IsAtRest() const {
    return isDead || (IsIdle() && pendingHits.empty() && !knockbackInfor);
}

void StateMachine::BeginActing() const {
    SimulationObserver::Instance->OnBehaviorFlag(owner->PlayerNumber());
}

void StateMachine::PlayClip(const std::string& clip, float fade) const {
    animator->CrossFade(clip, fade);
}

Vector3 StateMachine::BodyCentre() const {
    return sceneObject->Get<Collider>()->WorldCenter();
}

void StateMachine::Face(const Vector3& direction) const {
    if (const Vector3 level = Level(direction); level != kZero) sceneObject->SetRotation(LookRotation(level));
}

// Each call covers a share of what is left: with angular 20 and a step of 0.02 s, 40 percent. That
// alone would only creep closer, so the last 5 degrees are snapped.
bool StateMachine::TurnToward(const Vector3& direction, float deltaTime) const {
    constexpr float kSnapAngle = 5;
    const Vector3 level = Level(direction);
    if (level == kZero) return true;
    sceneObject->SetRotation(Slerp(sceneObject->Rotation(), LookRotation(level), angular * deltaTime));
    if (Angle(sceneObject->Forward(), level) >= kSnapAngle) return false;
    Face(level);
    return true;
}

void StateMachine::SetMoveDir(const Vector3& direction) {
    moveDir_ = Level(direction);
}

void StateMachine::QueueHit(const AttackInfo& hit) {
    // Bombs that go off together report in an order that differs between clients, yet one of them gets the kill.
    const auto rank = [](const AttackInfo& info) { return std::tuple(info.attackerNumber, info.damage); };
    // Sorts by attacker, then by damage, with equals in order of arrival. Hits from players 3 and
    // 1 end up as 1, 3 whichever came first.
    pendingHits.insert(std::ranges::upper_bound(pendingHits, rank(hit), {}, rank), hit);
    attackInfo = hit;
    // Now rather than with the next step, for those who deal a hit and at once wait for its outcome.
    BeginActing();
}

void StateMachine::CancelKnockback() {
    // Without a pending push destPos may belong to another movement, such as the slide of a stop,
    // and is left alone.
    if (!knockbackInfor) return;
    knockbackInfor.reset();
    destPos.reset();
}

void StateMachine::ForgetPastEncounters() {
    attackInfo.reset();
    collisionData.reset();
    collidedRobot = nullptr;
}
