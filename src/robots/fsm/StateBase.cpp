/*
 * Describes the links of the state graph to the content system and picks the way out of a state.
 */
#include "robots/fsm/StateBase.h"

#include "engine/content/Description.h"
#include "robots/fsm/StateMachine.h"

REGISTER_TYPE(DecisionBase, DataAsset);
REGISTER_TYPE(StateBase, DataAsset);

void Transition::Describe(Description<Transition>& type) {
    type.Field("decision", &Transition::decision)
        .Field("trueState", &Transition::trueState)
        .Field("falseState", &Transition::falseState);
}

void StateBase::Describe(Description<StateBase>& type) {
    type.Field("transitions", &StateBase::transitions);
}

// The order of the transitions is their priority. An empty branch passes on to the next one, and
// after a change no further decision is asked.
void StateBase::CheckTransition(StateMachine& fsm) const {
    for (const Transition& transition : transitions) {
        if (const Ref<StateBase> next =
                transition.decision->Decision(fsm) ? transition.trueState : transition.falseState) {
            fsm.ChangeState(next);
            return;
        }
    }
}
