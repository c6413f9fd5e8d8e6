/*
 * Runs a phase's Action as a routine from entry, and on exit stops its routines before destroying
 * the component.
 */
#include "match/PhaseBase.h"

#include "match/GameController.h"

void PhaseBase::OnEnterPhase(GameController& game) {
    StartRoutine(Action(game.gameData));
}

void PhaseBase::OnExitPhase(GameController& /*game*/) {
    StopAllRoutines();
    Destroy();
}
