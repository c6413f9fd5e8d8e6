// The second half of a turn: seen from above, the local player drags to one of the offered tiles and lets go.
#pragma once

#include "arena/Zarn_Tile.h"
#include "match/PhaseBase.h"

class SelectRange : public PhaseBase {
public:
    SelectRange() : PhaseBase(Define::Phase::SelectRange) {}

    bool isRangeSelectDone = false;

    void OnExitPhase(GameController& game) override;
    void OnTouchTileBegin(Ref<Zarn_Tile> tile) override;
    void OnTouchTile(Ref<Zarn_Tile> tile) override;
    void OnTouchTileEnd(Ref<Zarn_Tile> tile) override;
    void OnAppPaused() override;
    void StandInForAbsentPlayers() override;

    // Completes the local player's order with the tile's direction and distance, and files it.
    void SelectRangeDoneCallback(Ref<Zarn_Tile> selectedTile);

protected:
    Routine Action(GameData& data) override;

    // Takes the camera from the player, flies it to the top view and lets the tiles blink.
    void BeginAiming(const TileList& offered);
    // Ends the blinking and starts the flight back, which cameraShot can be awaited for.
    void EndAiming();
    // Leaves camera, tiles and robot panels as they were before the turn, wherever the phase had got to.
    static void RestoreView();

    RoutineHandle cameraShot;

private:
    Routine WaitSelectRangeDone();

    bool isAiming_ = false;
};
