// Each player without a robot picks a start tile. The picks are requests, which every client carries out in the same
// order once all of them are in.
#pragma once

#include <set>

#include "match/PhaseBase.h"

class Zarn_PlayerInfo;
class Zarn_Robot;

class PlaceRobot : public PhaseBase {
public:
    PlaceRobot() : PhaseBase(Define::Phase::PlaceRobot) {}

    void OnEnterPhase(GameController& game) override;
    void OnExitPhase(GameController& game) override;
    void OnTouchTileEnd(Ref<Zarn_Tile> tile) override;
    void OnAppPaused() override;
    void StandInForAbsentPlayers() override;

    static bool IsFullStartingTiles();
    static bool IsAllUserHasRobot();
    // Files a random free start tile for the player.
    virtual void AutoRobotSetup(int playerNumber);

protected:
    Routine Action(GameData& data) override;

    // Says who is being waited for, unless all robots are on the board.
    static void ShowGuide();
    // The next phase has guidance of its own, which a placement hint that went on fading would contradict.
    static void WithdrawGuide();
    // Undoes the grey picture and the view that the local robot's destruction left behind.
    static void RestoreLocalView();
    // Only a player's first placement counts.
    void FilePlacement(int playerNumber, Ref<Zarn_Tile> tile);
    // Waits for the last request, then spawns the robots one by one.
    Routine FlushPlaceRobotRequest(GameData& data);
    virtual void OnRobotPlaced(Ref<Zarn_Robot> /*robot*/) {}
    static Routine WaitUntilAllStand();

private:
    Routine WaitPlaceRobot(GameData& data);
    void OfferStartTiles();
    bool NeedsPlacement(const Zarn_PlayerInfo& player) const;

    // The players that this client has filed for; online the server's echo may still be on its way.
    std::set<int> filed_;
    bool isChoiceOpen_ = false;
};
