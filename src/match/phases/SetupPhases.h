// The three phases that lead from the lobby's choice to a board that is ready for round 1.
#pragma once

#include "match/PhaseBase.h"

class MatchingScreen_Popup;

// Seats the computer players in training. Online it asks for a match, and stays until the server announces one.
class StartMatching : public PhaseBase {
public:
    StartMatching() : PhaseBase(Define::Phase::StartMatching) {}

    Ref<MatchingScreen_Popup> matchingScreen;
    int connectedPlayerCount = 0;

    void OnEnterPhase(GameController& game) override;
    void RenewWaitingPlayerCount(int waitingPlayerCount) { connectedPlayerCount = waitingPlayerCount; }

protected:
    Routine Action(GameData& data) override;
};

// Loads the map and builds the board.
class ArenaSetup : public PhaseBase {
public:
    ArenaSetup() : PhaseBase(Define::Phase::ArenaSetup) {}

protected:
    Routine Action(GameData& data) override;
};

// Gives the players their cameras and start tiles, and uncovers the board.
class PlayerSetup : public PhaseBase {
public:
    PlayerSetup() : PhaseBase(Define::Phase::PlayerSetup) {}

    void OnEnterPhase(GameController& game) override;

protected:
    Routine Action(GameData& data) override;
};
