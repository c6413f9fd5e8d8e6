// How a robot takes a hit, evades one, or is stunned.
#pragma once

#include "robots/fsm/StateBase.h"

// Applies one of the pending hits.
class DamagedState : public StateBase {
public:
    // For the hits that got past the shield.
    static const char* GetAnimationClipName(int damage) { return damage > 0 ? "Damaged" : "Shield"; }

    void OnEnterState(StateMachine& fsm) const override;
    void OnExitState(StateMachine& fsm) const override;
};

class DodgeState : public StateBase {
public:
    void OnEnterState(StateMachine& fsm) const override;
    void OnExitState(StateMachine& fsm) const override;
};

class InActivityState : public StateBase {
public:
    void OnEnterState(StateMachine& fsm) const override;
    void OnExitState(StateMachine& fsm) const override;
};
