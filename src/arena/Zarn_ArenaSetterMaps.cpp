// What the board does for one map or another: its set-up for a match, and the parts that the hazards use.
#include <algorithm>
#include <string>

#include "arena/Seats.h"
#include "arena/Walls.h"
#include "arena/Zarn_ArenaSetter.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/scene/Scenes.h"
#include "match/GameController.h"
#include "match/Zarn_PlayerManager.h"
#include "presentation/sound/Zarn_SoundManager.h"

namespace {

// Board indices, so 14 is row 1, column 5. The first and last, second and fifth, and third and
// fourth lie opposite each other through the centre, each pair adding up to 80.
constexpr std::array kMonsterPits{14, 20, 34, 46, 60, 66};
constexpr const char* kWallsDownSound = "Assets/_SFX/Field/powerdown_Tokyowall.wav";
constexpr const char* kWallsUpSound = "Assets/_SFX/Field/powerup_Tokyowall.wav";

// So that the marks on the floor are the right way up for the local player.
void TurnMarkToSeat(const Zarn_Tile& tile, float seatYaw) {
    // For seat 2, whose yaw is 90, these marks end at 270 and a voltage mark at 90.
    if (tile.tileType == TileType::vpSpace || tile.tileType == TileType::workShop) {
        tile.sceneObject->SetRotation(Euler(0, seatYaw + 180, 0));
    } else if (tile.tileType == TileType::voltageSpace) {
        tile.sceneObject->SetRotation(Euler(0, seatYaw, 0));
    }
}

}  // namespace

Routine Zarn_ArenaSetter::SetupField() {
    co_await SortTileObject();

    const Define::MapType mapType = GameController::instance->gameData.mapType;
    if (mapType == Define::MapType::Ruhrgebiet) {
        // Tiles are appended, so a second run would list each of them twice.
        for (const int index : fallTileIdx1) fallTiles1.push_back(GetTileByIdx(index));
        for (const int index : fallTileIdx2) fallTiles2.push_back(GetTileByIdx(index));
    } else if (mapType == Define::MapType::Rome) {
        ballistaLaunchPoints = Scenes::FindAllTagged("Ballista");
        // Each name must begin with a number, or std::stoi throws. Comparing values puts 10 after
        // 2, where text order would put it before.
        std::ranges::stable_sort(ballistaLaunchPoints, {},
                                 [](Ref<SceneObject> point) { return std::stoi(point->name); });
    }
}

Routine Zarn_ArenaSetter::SortTileObject() {
    const Ref<Zarn_PlayerInfo> localPlayer = Zarn_PlayerManager::S->I;
    // Without a local player the seat is 0, which IsSeat rejects, so the marks keep their
    // rotation.
    const int seat = localPlayer ? localPlayer->playerNumber : 0;
    for (int index = 0; index < kTileCount; ++index) {
        Zarn_Tile& tile = *GetTileByIdx(index);
        tile.tileIndex = index;
        tile.tilePosInArray = {index / kSide, index % kSide};
        if (const Ref<SceneObject> response = tile.sceneObject->Child("ResponseParticle")) {
            tile.responseParticle = response->Get<ParticleSystem>();
        }
        if (IsSeat(seat)) TurnMarkToSeat(tile, SeatYaw(seat));
    }
    for (const Ref<Zarn_PlayerInfo>& player : Zarn_PlayerManager::S->curPlayerList) {
        // The parent is set first because the local position below is measured from it.
        player->sceneObject->SetParent(mapFrame);
        player->sceneObject->SetLocalPosition(kZero);
    }
    // Nothing here waits; co_return makes this a coroutine that SetupField can await.
    co_return;
}

TileList Zarn_ArenaSetter::GetSuddenDeathTile(int option) const {
    // Options past the end wrap: 8 % 6 is 2, which picks pit 34. The remainder keeps the option's
    // sign, so -1 stays -1 and gives an empty list.
    const int pit = option % static_cast<int>(kMonsterPits.size());
    if (pit < 0) return {};
    return {GetTileByIdx(kMonsterPits[pit])};
}

void Zarn_ArenaSetter::DisappearWalls() {
    Zarn_SoundManager::Play(kWallsDownSound);
    // With no patterns at() throws here, before the remainder below could divide by zero.
    for (const int number : tokyoHologramWallDisappearPartterns.at(curParttern)->disappearWallNumbers) {
        const Ref<TokyoHologramWall> wall = tokyoHologramWalls.at(number);
        if (wall->isShowing) wall->Move(true);
    }
    curParttern = (curParttern + 1) % static_cast<int>(tokyoHologramWallDisappearPartterns.size());
}

void Zarn_ArenaSetter::AppearAllWalls() {
    Zarn_SoundManager::Play(kWallsUpSound);
    for (const Ref<TokyoHologramWall>& wall : tokyoHologramWalls) {
        // A wall that is still sinking has isShowing true and is passed over, so the sinks must
        // have ended before this call.
        if (!wall->isShowing) wall->Move(false);
    }
}
