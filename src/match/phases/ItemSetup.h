// Opens a round: counts it, and puts its pick-ups on the tiles that the server has named.
#pragma once

#include "match/PhaseBase.h"
#include "wire/GameTypes.h"

class ItemSetup : public PhaseBase {
public:
    ItemSetup() : PhaseBase(Define::Phase::ItemSetup) {}

    bool isVpSetupDone = false;
    bool isRepairkitSetupDone = false;
    bool isModuleSetupDone = false;
    bool isVoltageSpaceSetupDone = false;

    // A new coin draws the camera to itself.
    void SetVPInTile(Ref<Zarn_Tile> tile);
    void SetRepairKitInTile(Ref<Zarn_Tile> tile);
    void SetModuleInTile(Ref<Zarn_Tile> tile, Card cardType);
    void SetVoltageSpace(Ref<Zarn_Tile> tile);

protected:
    Routine Action(GameData& data) override;

private:
    void PlaceItems(const GameData& data);
};
