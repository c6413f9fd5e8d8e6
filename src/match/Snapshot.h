// The records that client and server exchange at the end of a round, and the request to place a robot.
#pragma once

#include <string>

#include "wire/GameTypes.h"

struct TileData {
    int tileIdx = 0;
    // Sent and received, but never applied.
    TileType tileType{};
    Card tileInModule = Card::NONE;
    int numOfVP = 0;
    bool isHaveRepairKit = false;
    bool isHaveTimeBomb = false;
    bool isOnVoltage = false;
    int timeBombOwnerPlayerNumber = 0;
    int timeBombCount = 0;
};

struct RobotData {
    int tileIdx = 0;
    int ownerPlayerNumber = 0;
    Card slot1Module = Card::NONE;
    int module1State = 0;
    Card slot2Module = Card::NONE;
    int module2State = 0;
    int hitCount = 0;
    int lookDirectionLength = 0;
    // Such as "(0.0, 0.0, 1.0)".
    std::string lookDirection;
    bool isHaveTimeBomb = false;
    int timeBombCount = 0;
    int timeBombOwnerNumber = 0;
    int shieldPoint = 0;
    // Only the server fills these two in; a robot takes both from its player.
    RobotType robotType{};
    SkinType skinType{};
};

struct PlayerData {
    int playerNumber = 0;
    int numOfhasVP = 0;
    PlayerType playerType = PlayerType::NONE;
    bool isRobotAlive = false;
    // Only the server fills this in.
    std::string nickName;
};

struct RobotPlaceData {
    int playerNumber = 0;
    int x = 0;
    int y = 0;
};
