// The nodes and edges of the robots' state graph (docs/robots.md). States and decisions are data assets that all robots
// share: whatever belongs to one robot is kept on its StateMachine.
#pragma once

#include <vector>

#include "engine/content/Asset.h"
#include "foundation/Common.h"

class StateBase;
class StateMachine;

class DecisionBase : public DataAsset {
public:
    // May change the machine, whatever it answers.
    virtual bool Decision(StateMachine& fsm) const = 0;
};

struct Transition {
    static void Describe(Description<Transition>& type);

    Ref<DecisionBase> decision;
    Ref<StateBase> trueState;
    Ref<StateBase> falseState;
};

// By itself a state that does nothing: a junction of the graph.
class StateBase : public DataAsset {
public:
    static void Describe(Description<StateBase>& type);

    virtual void OnEnterState(StateMachine& /*fsm*/) const {}
    virtual void OnExitState(StateMachine& /*fsm*/) const {}
    virtual void Action(StateMachine& /*fsm*/, float /*deltaTime*/) const {}
    // Follows the first transition that leads somewhere.
    void CheckTransition(StateMachine& fsm) const;

    std::vector<Transition> transitions;
};
