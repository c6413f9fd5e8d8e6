// Closes a round: every robot settles what its tile gives it. Then training looks for a winner, and an online client
// reports its snapshot.
#pragma once

#include "match/PhaseBase.h"

class ResolutionTurn : public PhaseBase {
public:
    ResolutionTurn() : PhaseBase(Define::Phase::ResolutionTurn) {}

    static bool IsAllResolutionEnd();
    // Lists every tile that holds something for the next snapshot.
    static void RenewNeedSyncTile();

protected:
    Routine Action(GameData& data) override;

    // Coins and shocks, then the banner that ends the round.
    static Routine ResolveRobots();

private:
    static void SendCurrentGameData(const GameData& data);
};
