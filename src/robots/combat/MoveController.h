// Movers. Each belongs to one robot's state machine for the length of one move.
#pragma once

#include <optional>

#include "foundation/Common.h"
#include "robots/combat/BaseController.h"

// Turns the robot on the spot, then takes it in one straight run to the end of its order.
class MoveController : public BaseController {
public:
    MoveController(StateMachine& fsm, float speed) : BaseController(fsm), speed_(speed) {}

    void Update(float deltaTime) override;
    // After an interruption, which may have turned the robot.
    void Resume() { state_ = State::Prev; }

protected:
    enum class State { Prev, Rotation, Move, Finish };

    // Chooses the next leg, and starts it with HeadFor.
    virtual void UpdatePrev();
    virtual void OnArrival() { state_ = State::Finish; }
    virtual void UpdateFinish();
    // The robot first turns to the machine's MoveDir.
    void HeadFor(const Vector3& target);
    // Despite its name, true while the machine has no destination yet.
    bool IsDestinationSet() const;

    State state_ = State::Prev;

private:
    void UpdateRotation(float deltaTime);
    void UpdateMove(float deltaTime);

    float speed_;
    Vector3 target_;
};

// On to the next tile centre for a robot between tiles; back to its own for one that is only a little off.
class WalkToController : public MoveController {
public:
    using MoveController::MoveController;

private:
    void UpdatePrev() override;
    void UpdateFinish() override;
};

// The plain mover for an owner that makes it before it has a robot, and drives it from the fixed step.
class BaseMoveController {
public:
    void Init(StateMachine& fsm, float speed) { mover_.emplace(fsm, speed); }
    void Update() { mover_.value().Update(Time::kStep); }

private:
    std::optional<MoveController> mover_;
};
