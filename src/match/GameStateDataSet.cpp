/*
 * Turns the live match into plain records and sends them in one packet. The RecordOf overloads
 * copy a single tile, robot or player, and RecordsOf runs a whole list through the overload that
 * fits, keeping the list's order. Sending changes shared state: the arena's need-sync list is
 * emptied as it is read, so a second call sends only the tiles listed since the first.
 */
#include "match/GameStateDataSet.h"

#include <utility>

#include "arena/Zarn_ArenaSetter.h"
#include "engine/content/Description.h"
#include "foundation/util/Zarn_Utils.h"
#include "match/GameController.h"
#include "match/Playfield.h"
#include "match/Zarn_PlayerManager.h"
#include "network/PacketTransmission.h"
#include "robots/Zarn_Robot.h"
#include "robots/modules/Zarn_ModuleCardExcutor.h"
#include "robots/modules/Zarn_TimeBomb.h"

namespace {

TileData RecordOf(const Zarn_Tile& tile) {
    const Ref<Zarn_TimeBomb> bomb = tile.timebombInstance;
    // The bomb flag comes from the tile itself, while owner and count come from the bomb instance
    // and are 0 when there is none.
    return {
        .tileIdx = tile.tileIndex,
        .tileType = tile.tileType,
        .tileInModule = tile.tileInModuleType,
        .numOfVP = tile.numOfCoins,
        .isHaveRepairKit = tile.isHaveRepairKit,
        .isHaveTimeBomb = tile.isHavetimeBomb,
        .isOnVoltage = tile.isOnVoltage,
        .timeBombOwnerPlayerNumber = bomb ? bomb->ownerPlayerNumber : 0,
        .timeBombCount = bomb ? bomb->count : 0,
    };
}

RobotData RecordOf(const Zarn_Robot& robot) {
    // The pair's order decides which card is slot 1 and which is slot 2. An empty slot is sent as
    // Card::NONE with state 0.
    const auto& [first, second] = robot.moduleCardExcutor->curEquipedCards;
    const Ref<Zarn_TimeBomb> bomb = robot.GetTimeBomb();
    // Built once, as the record carries both the text and its length in bytes, and the two must
    // agree.
    const std::string lookDirection = Zarn_Utils::Vector3ToString(robot.sceneObject->Forward());
    return {
        .tileIdx = robot.Tile()->tileIndex,
        .ownerPlayerNumber = robot.PlayerNumber(),
        .slot1Module = first ? first->card : Card::NONE,
        .module1State = first ? first->activeType : 0,
        .slot2Module = second ? second->card : Card::NONE,
        .module2State = second ? second->activeType : 0,
        .hitCount = robot.HitCount(),
        .lookDirectionLength = static_cast<int>(lookDirection.size()),
        .lookDirection = lookDirection,
        .isHaveTimeBomb = robot.IsTimeBombOn,
        .timeBombCount = bomb ? bomb->count : 0,
        .timeBombOwnerNumber = bomb ? bomb->ownerPlayerNumber : 0,
        .shieldPoint = robot.addOnsMgr->ShieldPoints(),
    };
}

PlayerData RecordOf(const Zarn_PlayerInfo& player) {
    // In an endless game the record says 0 points for each player, while player.vp keeps its
    // value.
    return {
        .playerNumber = player.playerNumber,
        .numOfhasVP = GameController::instance->gameData.isEndlessGame ? 0 : player.vp,
        .playerType = player.playerType,
        .isRobotAlive = player.isRobotAlive,
    };
}

template <class T>
auto RecordsOf(const std::vector<Ref<T>>& subjects) {
    // The element type is whatever RecordOf returns for T, so a list of Zarn_Tile yields TileData.
    // A new kind of subject needs its own overload, declared above this template.
    std::vector<decltype(RecordOf(std::declval<const T&>()))> records;
    records.reserve(subjects.size());
    for (const Ref<T>& subject : subjects) records.push_back(RecordOf(*subject));
    return records;
}

}  // namespace

REGISTER_TYPE(GameStateDataSet, Component);

void GameStateDataSet::SendTotalTurnOverGameDatas() {
    // The exchange takes the list and leaves an empty one behind, so tiles listed from here on
    // belong to the next snapshot.
    const std::vector<TileData> tiles = RecordsOf(std::exchange(Zarn_ArenaSetter::S->needSyncTiles, {}));
    const std::vector<RobotData> robots = RecordsOf(Playfield::Robots());
    std::vector<PlayerData> players = RecordsOf(Zarn_PlayerManager::S->curPlayerList);
    // Brings the list to exactly kSeats entries: seats without a player get a default record, so
    // the player part has the same length in every match.
    players.resize(Zarn_PlayerManager::kSeats);

    for (const TileData& tile : tiles) Log::Info("idx : {}, voltage : {}", tile.tileIdx, tile.isOnVoltage);
    for (const RobotData& robot : robots) {
        Log::Info(
            "tileIdx : {}, ownerPlayerNumber : {}, slot1Module : {}, module1State : {}, slot2Module : {}, "
            "module2State : {}, hitCount : {}, shieldPoint : {}, lookDirection : {}, isHaveTimeBomb : {}, "
            "timeBombCount : {}, timeBombOwnerNumber : {}",
            robot.tileIdx, robot.ownerPlayerNumber, EnumName(robot.slot1Module), robot.module1State,
            EnumName(robot.slot2Module), robot.module2State, robot.hitCount, robot.shieldPoint, robot.lookDirection,
            robot.isHaveTimeBomb, robot.timeBombCount, robot.timeBombOwnerNumber);
    }
    PacketTransmission::SendTotalTurnOverPacket(tiles, robots, players);
}
