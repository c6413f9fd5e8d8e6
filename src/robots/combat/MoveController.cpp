/*
 * Moves a robot through a small state machine: Prev picks a target, Rotation turns the robot to
 * MoveDir, Move walks it there and Finish raises a done flag. Each Update runs one state, so a
 * change of state takes effect on the next call. Subclasses replace the choice of target, the
 * arrival or the finish, and share the turning and walking.
 */
#include "robots/combat/MoveController.h"

#include "robots/Board.h"
#include "robots/Zarn_Robot.h"
#include "robots/fsm/StateMachine.h"

void MoveController::Update(float deltaTime) {
    switch (state_) {
        case State::Prev: return UpdatePrev();
        case State::Rotation: return UpdateRotation(deltaTime);
        case State::Move: return UpdateMove(deltaTime);
        case State::Finish: return UpdateFinish();
    }
}

void MoveController::UpdatePrev() {
    // An interrupted move keeps its destination.
    if (IsDestinationSet()) {
        const Zarn_RobotBehavior& order = fsm_.behavior.value();
        fsm_.destPos =
            CentreOf(Board().GetTile(fsm_.Position(), order.direction, order.behaviourPoints), fsm_.Position());
        // An order's direction is only roughly one of the board's.
        fsm_.SetMoveDir(*fsm_.destPos == fsm_.Position() ? order.direction : *fsm_.destPos - fsm_.Position());
    }
    HeadFor(*fsm_.destPos);
}

void MoveController::HeadFor(const Vector3& target) {
    target_ = target;
    state_ = State::Rotation;
}

bool MoveController::IsDestinationSet() const {
    return !fsm_.destPos;
}

void MoveController::UpdateRotation(float deltaTime) {
    if (fsm_.TurnToward(fsm_.MoveDir(), deltaTime)) state_ = State::Move;
}

void MoveController::UpdateMove(float deltaTime) {
    const float step = speed_ * deltaTime;
    // A target within one step is hit exactly, never overshot: at speed 5 and 0.02 seconds the
    // step is 0.1, so 0.08 left means arrival. The position is set before OnArrival, which may
    // read the robot's tile.
    const bool arrives = Distance(fsm_.Position(), target_) <= step;
    fsm_.sceneObject->SetPosition(arrives ? target_ : MoveTowards(fsm_.Position(), target_, step));
    if (arrives) OnArrival();
}

void MoveController::UpdateFinish() {
    fsm_.isDoneMove = true;
}

void WalkToController::UpdatePrev() {
    constexpr float kAhead = 15;
    const Vector3 position = fsm_.Position();
    if (IsDestinationSet()) {
        // The robot's own tile stands unless a touched tile's centre lies within 15 degrees of
        // MoveDir: one 10 degrees off is taken, one 40 degrees off is not. If several qualify, the
        // last wins.
        Ref<Zarn_Tile> target = fsm_.owner->Tile();
        for (const Ref<Zarn_Tile>& tile : TilesTouchedAt(position)) {
            if (Angle(LevelDirection(position, tile->Position()), fsm_.MoveDir()) <= kAhead) target = tile;
        }
        fsm_.destPos = CentreOf(target, position);
    }
    // Only now may MoveDir change, as the search above needs the old heading.
    fsm_.SetMoveDir(*fsm_.destPos - position);
    HeadFor(*fsm_.destPos);
}

// Sets isDoneWalkTo instead of isDoneMove, and clears destPos so that the next mover works out its
// own destination.
void WalkToController::UpdateFinish() {
    fsm_.knockbackInfor.reset();
    fsm_.destPos.reset();
    fsm_.isKnockback = false;
    fsm_.isMoving = false;
    fsm_.isDoneWalkTo = true;
}
