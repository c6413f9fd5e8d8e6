/*
 * Binds the assets' fields for content to fill in; the only logic is the lookup of a player's
 * start squares.
 */
#include "arena/MapData.h"

#include "engine/content/Description.h"

REGISTER_TYPE(StartingTileSetData, DataAsset);
REGISTER_TYPE(WallDisappearPatternData, DataAsset);

void StartingTileSetData::Describe(Description<StartingTileSetData>& type) {
    type.Field("mapType", &StartingTileSetData::mapType)
        .Field("player1", &StartingTileSetData::player1)
        .Field("player2", &StartingTileSetData::player2)
        .Field("player3", &StartingTileSetData::player3)
        .Field("player4", &StartingTileSetData::player4);
}

// The list is returned by value, so a caller can shuffle or trim it without changing the asset,
// which other callers may still read.
std::vector<int> StartingTileSetData::GetTileIdxData(int playerNumber) const {
    switch (playerNumber) {
        case 1: return player1;
        case 2: return player2;
        case 3: return player3;
        case 4: return player4;
        default: Log::Warning("GetTileIdxData Error"); return {};
    }
}

void WallDisappearPatternData::Describe(Description<WallDisappearPatternData>& type) {
    type.Field("disappearWallNumbers", &WallDisappearPatternData::disappearWallNumbers);
}
