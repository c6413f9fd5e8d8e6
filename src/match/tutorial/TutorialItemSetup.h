// STUB
#pragma once

#include "match/PhaseBase.h"

// Action returns at once, without setting phaseDone or choosing a next phase.
class TutorialItemSetup : public PhaseBase {
public:
    TutorialItemSetup() : PhaseBase(Define::Phase::ItemSetup) {}

protected:
    Routine Action(GameData& /*data*/) override { co_return; }
};
