// Movers. Each belongs to one robot's state machine for the length of one move.
#pragma once

#include "foundation/Common.h"

class StateMachine;

// Turns the robot on the spot, then takes it in one straight run to the end of its order.
class MoveController {
public:
    MoveController(StateMachine& fsm, float speed) : fsm_(fsm), speed_(speed) {}
    virtual ~MoveController() = default;

    void Update(float deltaTime);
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

    StateMachine& fsm_;
    State state_ = State::Prev;

private:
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
