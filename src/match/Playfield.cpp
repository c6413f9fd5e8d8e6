/*
 * Collects tiles and robots from the arena setter, changes them in bulk, and turns the observer's
 * and the arena's tests into routines that a phase can await. The lists are copies taken at the
 * time of the call, so a robot placed later is missing from one already held.
 */
#include "match/Playfield.h"

#include "arena/Zarn_ArenaSetter.h"
#include "arena/camera/CameraMovement.h"
#include "match/SimulationObserver.h"
#include "match/Zarn_PlayerManager.h"
#include "presentation/hud/Zarn_RobotPanel.h"
#include "robots/Zarn_Robot.h"

namespace Playfield {

Ref<Zarn_PlayerInfo> LocalPlayer() {
    return Zarn_PlayerManager::S->I;
}

Ref<CameraMovement> LocalRig() {
    return LocalPlayer()->playerCamRoot;
}

// Appends row after row, so a tile's index is the length of the rows before it plus its place in
// its own row.
TileList Tiles() {
    TileList tiles;
    tiles.reserve(Zarn_ArenaSetter::kTileCount);
    for (const auto& row : Zarn_ArenaSetter::S->tileArray) tiles.insert(tiles.end(), row.begin(), row.end());
    return tiles;
}

std::vector<Ref<Zarn_Robot>> Robots() {
    std::vector<Ref<Zarn_Robot>> robots = Zarn_ArenaSetter::S->robotsInArena;
    // Erases from the copy, so robotsInArena keeps its empty entries while callers can use each
    // robot without a null check.
    std::erase(robots, nullptr);
    return robots;
}

// The centre comes first. Empty neighbour slots are left out, so the list can be shorter for some
// tiles.
TileList WithNeighbours(Ref<Zarn_Tile> centre) {
    TileList tiles{centre};
    for (const Ref<Zarn_Tile>& neighbour : centre->adjecentTiles) {
        if (neighbour) tiles.push_back(neighbour);
    }
    return tiles;
}

void Offer(Ref<Zarn_Tile> tile) {
    tile->SetDefaultBlinkOption();
    tile->SetBlinkOn(true);
}

void Threaten(const TileList& tiles, float period) {
    for (const Ref<Zarn_Tile>& tile : tiles) {
        tile->SetBlinkOption(BlinkType::Attack, period);
        tile->SetBlinkOn(true);
    }
}

void StopBlinking(const TileList& tiles) {
    for (const Ref<Zarn_Tile>& tile : tiles) {
        // Also undoes the attack option that Threaten set, which would otherwise stay with the
        // tile after the blinking ends.
        tile->SetDefaultBlinkOption();
        tile->SetBlinkOn(false);
    }
}

void StopBlinking() {
    StopBlinking(Tiles());
}

void IndicateControl(bool awaitingOrders) {
    for (const Ref<Zarn_Robot>& robot : Robots()) robot->panel->IndicateControl(awaitingOrders);
}

void ResetPushRoles() {
    for (const Ref<Zarn_Robot>& robot : Robots()) robot->pushType = PushType::PushedCandidate;
}

void ForgetAttackers() {
    for (const Ref<Zarn_Robot>& robot : Robots()) robot->lastAttackPlayer = 0;
}

Routine WaitUntilNobodyActs() {
    co_await WaitUntil([] { return SimulationObserver::Instance->IsAllRobotBehaviourFlagOff(); });
}

Routine WaitUntilAllIdle() {
    co_await WaitUntil([] { return SimulationObserver::Instance->IsAllRobotIdleState(); });
}

// The two waits run in sequence: the behaviour flags are not looked at again while the second one
// lasts.
Routine WaitUntilRobotsRest() {
    co_await WaitUntilNobodyActs();
    co_await WaitUntilAllIdle();
}

Routine WaitUntilNoTileBlinks() {
    co_await WaitUntil([] { return Zarn_ArenaSetter::S->IsAllTileBlinkOff(); });
}

Routine WaitUntilCameraRests() {
    // The rig is looked up afresh at each test. TopView::Rise leaves isMoving set, so a wait begun
    // after it lasts until the flag is cleared, as Descend does.
    co_await WaitUntil([] { return !LocalRig()->isMoving; });
}

}  // namespace Playfield
