// From round 10 on, the map's hazard strikes once after the behaviours. It aims by the round's random values, so it
// strikes the same place on every client.
#pragma once

#include "match/PhaseBase.h"

class SuddenDeath : public PhaseBase {
public:
    SuddenDeath() : PhaseBase(Define::Phase::SuddenDeath) {}

protected:
    Routine Action(GameData& data) override;
};
