// The last phase: the robots cheer or droop, the banner shows, and the result scene follows. It is never done.
#pragma once

#include "match/PhaseBase.h"

class GameOver : public PhaseBase {
public:
    GameOver() : PhaseBase(Define::Phase::GameOver) {}

    void OnEnterPhase(GameController& game) override;

protected:
    Routine Action(GameData& data) override;
};
