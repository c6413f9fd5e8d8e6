// The end of a robot: by its third hit, or at the bottom of a pit.
#pragma once

#include "robots/fsm/StateBase.h"

class FallState : public StateBase {
public:
    static void Describe(Description<FallState>& type);

    void OnEnterState(StateMachine& fsm) const override;
    void Action(StateMachine& fsm, float deltaTime) const override;
    void OnExitState(StateMachine& fsm) const override;

    float fallTime = 0.7F;
    Vector3 endScale{0.02F};
};

// Scores the death and, when the wreck has lain there long enough, removes the robot.
class DeadState : public StateBase {
public:
    enum class DeathType { None, KilledByOpponent, KillSelf, Trap, SuddenDeath, FallSelf };

    static void Describe(Description<DeadState>& type);
    // It depends on the phase, and on the state from which the robot came.
    static DeathType CauseOfDeath(const StateMachine& fsm);

    void OnEnterState(StateMachine& fsm) const override;
    void Action(StateMachine& fsm, float deltaTime) const override;

    float delayTime = 3;
};
