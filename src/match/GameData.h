// The state of one match. It lives as long as the game scene and is never reset.
#pragma once

#include <deque>
#include <map>
#include <vector>

#include "foundation/Common.h"
#include "foundation/Define.h"
#include "match/BehaviourTable.h"
#include "match/Snapshot.h"

class Zarn_PlayerInfo;

class GameData {
public:
    static constexpr int kWinningPoints = 3;
    static constexpr int kFirstSuddenDeathRound = 10;
    static constexpr int kRandomValuesPerRound = 4;

    bool isGameOverWaiting = false;
    bool isOnSuddenDeath = false;
    bool isEndlessGame = false;
    bool useCameraEffect = true;
    int winner = 0;

    // In rounds.
    int vpSetupInterval = 5;
    int remainRoundCountToVpSetup = vpSetupInterval;

    std::vector<RobotPlaceData> placeRobotRequestDatas;
    BehaviourTable behaviours;

    // The server's snapshot, waiting for the synchronisation phase.
    std::deque<TileData> tileDatas;
    std::deque<RobotData> robotDatas;
    std::deque<PlayerData> playerDatas;
    // A tile frame has come since the snapshot was last dropped, maybe without a tile.
    bool hasTileFrame = false;

    int maxPlayer = 4;
    int round = 0;
    // Board indices that every client has alike; strikes and hazards aim by them.
    std::vector<int> randomOptionValues;

    // This round's items. Index 0, a corner, means none.
    Card drawedCard = Card::NONE;
    int vpIdx = 0;
    int repairIdx = 0;
    int moduleIdx = 0;

    Define::MapType mapType = Define::MapType::TwinCity;
    std::map<int, Ref<Zarn_PlayerInfo>> playerDict;

    // In the server's ticks.
    int placeRobotTime = 10;
    int selectBehaviourTime = 10;
    int selectRangeTime = 15;

    int AmargeddonCount = 0;
    int AmargeddonPlayer = 0;

    // How far a computer player moves; drawn anew on each call.
    int KillbotBehaviourPoints() const;
    void DropSnapshot();
};
