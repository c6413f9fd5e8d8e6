// Where a robot begins, and where every chain of states ends.
#pragma once

#include "robots/fsm/StateBase.h"

class SpawnState : public StateBase {
public:
    void OnEnterState(StateMachine& fsm) const override;
    void OnExitState(StateMachine& fsm) const override;
};

class IdleState : public StateBase {
public:
    void OnEnterState(StateMachine& fsm) const override;
};
