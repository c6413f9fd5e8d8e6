// STUB
#pragma once

#include "match/PhaseBase.h"

class TutorialMatchSetup : public PhaseBase {
public:
    TutorialMatchSetup() : PhaseBase(Define::Phase::TutorialSetup) {}

protected:
    Routine Action(GameData& /*data*/) override { co_return; }
};
