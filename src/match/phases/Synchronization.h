// Rebuilds board, robots and players from the server's snapshot. It follows every online round, and is also the way
// back for a client that has missed rounds.
#pragma once

#include "match/PhaseBase.h"
#include "wire/GameTypes.h"

class Synchronization : public PhaseBase {
public:
    Synchronization() : PhaseBase(Define::Phase::Synchronization) {}

    void OnAppPaused() override;

    // A whole board, and a robot and a player record for each seat.
    static bool IsReceivedAllData();
    bool HasTakenSnapshot() const { return hasTakenSnapshot_; }

protected:
    Routine Action(GameData& data) override;

private:
    void ReportReady() const;

    // Proposed for the next round's module box.
    Card nextCard_ = Card::NONE;
    bool hasTakenSnapshot_ = false;
};
