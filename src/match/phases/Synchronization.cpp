#include "match/phases/Synchronization.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "arena/Walls.h"
#include "arena/Zarn_ArenaSetter.h"
#include "arena/camera/CameraMovement.h"
#include "arena/hazards/Zarn_Ballista.h"
#include "engine/scene/Scenes.h"
#include "match/GameController.h"
#include "match/Hazards.h"
#include "match/MatchConnection.h"
#include "match/MatchSteps.h"
#include "match/Playfield.h"
#include "match/RobotSpawning.h"
#include "match/SimulationObserver.h"
#include "match/Zarn_GamePlayData.h"
#include "match/Zarn_PlayerManager.h"
#include "match/phases/WaitSync.h"
#include "network/CommunicationInfo.h"
#include "network/PacketTransmission.h"
#include "presentation/hud/Zarn_GMUI.h"
#include "robots/Zarn_Robot.h"
#include "robots/modules/Zarn_Amargeddon.h"
#include "robots/modules/Zarn_ModuleCardExcutor.h"
#include "robots/modules/Zarn_TimeBomb.h"

namespace {

constexpr float kSettleSeconds = 1;

// After a pause, whatever the round that was given up had set in motion is still running its course.
bool IsBoardAtRest() {
    const Ref<SimulationObserver> observer = SimulationObserver::Instance;
    return observer->IsAllRobotIdleState() && observer->IsAllRobotBehaviourFlagOff() &&
           Zarn_ArenaSetter::S->IsAllTileAnimationDone(Playfield::Tiles()) && observer->IsAllTimeBombPlayEnd() &&
           !Scenes::FindFirst<Zarn_Amargeddon>() && !Scenes::FindFirst<Zarn_Ballista>();
}

// A round that was given up leaves these behind.
void ForgetRound(GameData& data) {
    data.behaviours.Clear();
    data.placeRobotRequestDatas.clear();
    Playfield::StopBlinking();
    Playfield::ResetPushRoles();
}

// Every card goes back to the deck first, so that the snapshot finds the ones it hands out.
void ClearItemsAndCards() {
    for (const Ref<Zarn_Tile>& tile : Playfield::Tiles()) {
        tile->DestroyModule();
        tile->CoinDestroy();
        tile->KitDestroy();
    }
    for (const Ref<Zarn_Robot>& robot : Playfield::Robots()) {
        robot->moduleCardExcutor->DestroyCardAll();
        if (const Ref<Zarn_TimeBomb> bomb = robot->GetTimeBomb()) bomb->Destroy();
    }
}

void RebuildRobot(Ref<Zarn_PlayerInfo> player, const RobotData& record) {
    if (player->IsLocal()) player->playerCamRoot->SetSaturationDown(false);
    if (const Ref<Zarn_Robot> robot = player->GetRobot()) {
        robot->SynchronizationStart(record);
        return;
    }
    RobotSpawning::Spawn(player, nullptr).Then(player, [player, record](Ref<SceneObject> /*robot*/) {
        player->GetRobot()->SynchronizationStart(record);
    });
}

void RebuildPlayer(const PlayerData& record, const RobotData& robotRecord) {
    const Ref<Zarn_PlayerInfo> player = Zarn_PlayerManager::S->GetPlayerByPlayerNumber(record.playerNumber);
    player->Synchronization(record);
    if (record.isRobotAlive) {
        RebuildRobot(player, robotRecord);
    } else if (const Ref<Zarn_Robot> robot = player->GetRobot()) {
        // Destroyed while this client was away: it still counts against winning without dying.
        Zarn_GamePlayData::S->RenewNumberOfDeadByRobot(player->playerNumber);
        robot->ForcedKillRobot();
    }
    // A client that was away has missed who came back. The server goes on to tell it who is away now.
    if (!CommunicationInfo::IsMobileActive && !player->IsComputer()) {
        Zarn_PlayerManager::S->ReceiveFocusMSG(player->playerNumber, true);
    }
    player->isNeedSynchronization = !player->isMobileActivated;
}

void ApplySnapshot(GameData& data) {
    for (const TileData& record : data.tileDatas) {
        Zarn_ArenaSetter::S->GetTileByIdx(record.tileIdx)->Synchronization(record);
    }
    for (std::size_t i = 0; i < data.playerDatas.size(); ++i) RebuildPlayer(data.playerDatas[i], data.robotDatas[i]);
    data.DropSnapshot();
}

bool HasFallen(Ref<Zarn_Tile> tile) {
    return tile->tileType == TileType::pits;
}

// The snapshot does not say which tiles have fallen, but the round does.
Routine RestoreFloor(int round, const std::deque<TileData>& records) {
    using Hazards::Collapse;
    TileList standing;
    for (const Collapse collapse : {Collapse::First, Collapse::Second}) {
        // A player who is alone may be sent back to before a collapse that has already happened here.
        if (round < Hazards::RoundOf(collapse) && !std::ranges::all_of(Hazards::TilesOf(collapse), HasFallen)) break;
        std::ranges::remove_copy_if(Hazards::TilesOf(collapse), std::back_inserter(standing), HasFallen);
        Hazards::MoveStartTilesInward(collapse);
    }
    for (const Ref<Zarn_Tile>& tile : standing) tile->Fall();
    co_await WaitUntil([&] { return Zarn_ArenaSetter::S->IsAllTileAnimationDone(standing); });

    // Falling has cleared these tiles, but on the other clients things may have landed there since.
    for (const Ref<Zarn_Tile>& tile : standing) {
        const auto record = std::ranges::find(records, tile->tileIndex, &TileData::tileIdx);
        if (record == records.end()) {
            Log::Error("The snapshot has no record of fallen tile {}", tile->tileIndex);
            continue;
        }
        tile->Synchronization(*record);
    }
    co_await Playfield::WaitUntilAllIdle();
}

bool AreWallsAtRest() {
    return std::ranges::none_of(Zarn_ArenaSetter::S->tokyoHologramWalls, &TokyoHologramWall::IsMoving);
}

// Likewise for Tokyo's walls: each odd round sinks the next pattern, and the even round after it raises all again.
Routine RestoreWalls(int round) {
    co_await WaitUntil([] { return AreWallsAtRest(); });
    const Ref<Zarn_ArenaSetter> board = Zarn_ArenaSetter::S;
    const auto& patterns = board->tokyoHologramWallDisappearPartterns;
    const int patternsUsed = (round + 1) / 2;
    board->curParttern = patternsUsed % static_cast<int>(patterns.size());

    std::vector<int> sunk;
    if (round % 2 == 1) sunk = patterns[(patternsUsed - 1) % patterns.size()]->disappearWallNumbers;
    int number = 0;
    for (const Ref<TokyoHologramWall>& wall : board->tokyoHologramWalls) {
        const bool isSunk = std::ranges::count(sunk, number++) > 0;
        if (wall->isShowing == isSunk) wall->Move(isSunk);
    }
    co_await WaitUntil([] { return AreWallsAtRest(); });
}

}  // namespace

void Synchronization::OnAppPaused() {
    if (!phaseDone) MatchConnection::ReportFieldReady(nextCard_);
}

bool Synchronization::IsReceivedAllData() {
    const GameData& data = GameController::instance->gameData;
    return data.tileDatas.size() == Zarn_ArenaSetter::kTileCount &&
           data.robotDatas.size() == Zarn_PlayerManager::kSeats &&
           data.playerDatas.size() == Zarn_PlayerManager::kSeats;
}

Routine Synchronization::Action(GameData& data) {
    nextCard_ = MatchSteps::DrawRoundCard();
    co_await WaitUntil([] { return IsBoardAtRest() && IsReceivedAllData(); });
    hasTakenSnapshot_ = true;
    const int armageddonCount = std::exchange(GameController::instance->tmpAmargeddonCount, 0);
    const std::deque<TileData> tiles = data.tileDatas;
    ForgetRound(data);
    ClearItemsAndCards();
    ApplySnapshot(data);

    Zarn_GMUI::S->Synchronization(data.round);
    if (data.round >= GameData::kFirstSuddenDeathRound) data.isOnSuddenDeath = true;
    if (data.mapType == Define::MapType::Ruhrgebiet) co_await RestoreFloor(data.round, tiles);
    if (data.mapType == Define::MapType::Tokyo) co_await RestoreWalls(data.round);
    co_await WaitSeconds(kSettleSeconds);

    // Only now, since putting the card back into its slot has started the count afresh.
    data.AmargeddonCount = armageddonCount;
    ReportReady();
    phaseDone = true;
}

void Synchronization::ReportReady() const {
    if (!CommunicationInfo::IsMobileActive.exchange(true)) PacketTransmission::SendTotalTurnOverPacket();
    Playfield::LocalPlayer()->isNeedSynchronization = false;
    Zarn_ArenaSetter::S->needSyncTiles.clear();
    for (int number = 1; number <= Zarn_PlayerManager::kSeats; ++number) Zarn_PlayerManager::S->ReturnPlayerKey(number);
    WaitSync::LiftBlock();
    MatchConnection::ReportFieldReady(nextCard_);
}
