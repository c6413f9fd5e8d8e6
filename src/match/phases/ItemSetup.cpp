/*
 * Starts a round by updating sudden death and the coin countdown, then places the round's items
 * and moves on to PlaceRobot. An item index of 0 means that the round has none of that kind, and
 * the limits on kits, modules and voltage spaces can hold back an item that was named.
 */
#include "match/phases/ItemSetup.h"

#include <algorithm>
#include <array>

#include "arena/Zarn_ArenaSetter.h"
#include "match/GameController.h"
#include "match/MatchSteps.h"
#include "match/Playfield.h"
#include "match/phases/PlaceRobot.h"

namespace {

constexpr int kMaxRepairKits = 3;
constexpr int kMaxModuleBoxes = 6;
constexpr int kMaxLiveVoltageSpaces = 6;

// Ruhrgebiet's voltage spaces. The last is never switched on.
constexpr std::array kVoltageSpaces{21, 23, 29, 33, 47, 51, 57, 59};
constexpr int kVoltageSpacesInUse = 7;

}  // namespace

void ItemSetup::SetVPInTile(Ref<Zarn_Tile> tile) {
    tile->SetVictoryPoint();
    isVpSetupDone = true;
}

void ItemSetup::SetRepairKitInTile(Ref<Zarn_Tile> tile) {
    tile->SetRepairKit();
    isRepairkitSetupDone = true;
}

void ItemSetup::SetModuleInTile(Ref<Zarn_Tile> tile, Card cardType) {
    tile->SetModule(cardType);
    isModuleSetupDone = true;
}

void ItemSetup::SetVoltageSpace(Ref<Zarn_Tile> tile) {
    // The computed choice can fall on a space that is already live, and then the round adds none.
    if (!tile->isOnVoltage) tile->SetVoltage();
    isVoltageSpaceSetupDone = true;
}

Routine ItemSetup::Action(GameData& data) {
    MatchSteps::BeginRound();
    if (data.round >= GameData::kFirstSuddenDeathRound) data.isOnSuddenDeath = true;
    // The count stays at 0 until a round names a tile for the coin.
    if (Zarn_ArenaSetter::S->numOfVPSetupTile == 0 && data.remainRoundCountToVpSetup > 0) {
        --data.remainRoundCountToVpSetup;
    }

    // Follows the countdown, so a count that falls from 1 to 0 above lets a named coin appear in
    // this same round.
    PlaceItems(data);
    co_await Playfield::WaitUntilCameraRests();
    phaseDone = true;
    GameController::instance->ChangePhase<PlaceRobot>();
}

void ItemSetup::PlaceItems(const GameData& data) {
    const Ref<Zarn_ArenaSetter> board = Zarn_ArenaSetter::S;
    if (data.vpIdx != 0 && data.remainRoundCountToVpSetup == 0) SetVPInTile(board->GetTileByIdx(data.vpIdx));

    // Counted afresh from the tiles, so with two kits lying out a third is placed, and with three
    // the new one is skipped.
    const auto kits = std::ranges::count(Playfield::Tiles(), true, &Zarn_Tile::isHaveRepairKit);
    if (data.repairIdx != 0 && kits < kMaxRepairKits) SetRepairKitInTile(board->GetTileByIdx(data.repairIdx));

    if (data.moduleIdx != 0 && board->numOfModule < kMaxModuleBoxes) {
        SetModuleInTile(board->GetTileByIdx(data.moduleIdx), data.drawedCard);
    }

    if (data.mapType == Define::MapType::Ruhrgebiet && board->numOfSetOnVoltageSpace < kMaxLiveVoltageSpaces) {
        // Indexes 10, 25 and 40 add up to 75, and 75 % 7 is 5, which picks tile 51. Clients with
        // the same indexes reach the same tile, and an item that was held back above still counts
        // in the sum.
        const int choice = (data.vpIdx + data.repairIdx + data.moduleIdx) % kVoltageSpacesInUse;
        SetVoltageSpace(board->GetTileByIdx(kVoltageSpaces.at(choice)));
    }
    // Also covers the items that this round skipped, so all four flags end up true either way.
    isVpSetupDone = isRepairkitSetupDone = isModuleSetupDone = isVoltageSpaceSetupDone = true;
}
