// The data assets that a map's board refers to.
#pragma once

#include <vector>

#include "engine/content/Asset.h"
#include "foundation/Common.h"
#include "foundation/Define.h"

// The board indices on which each player may put a robot.
class StartingTileSetData : public DataAsset {
public:
    static void Describe(Description<StartingTileSetData>& type);

    Define::MapType mapType = Define::MapType::TwinCity;
    std::vector<int> player1;
    std::vector<int> player2;
    std::vector<int> player3;
    std::vector<int> player4;

    // Empty for a number outside 1 to 4.
    std::vector<int> GetTileIdxData(int playerNumber) const;
};

// The hologram walls that sink together, as indices into Zarn_ArenaSetter::tokyoHologramWalls.
class WallDisappearPatternData : public DataAsset {
public:
    static void Describe(Description<WallDisappearPatternData>& type);

    std::vector<int> disappearWallNumbers;
};
