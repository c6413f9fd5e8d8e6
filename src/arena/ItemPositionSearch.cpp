/*
 * Chooses the tiles on which items appear, from copies of the tile and robot records that the
 * Renew methods refresh. The searches are const and read only these copies and the listed tiles,
 * so they are only as current as the last refresh. Random choices draw from Random::Rules().
 */
#include "arena/ItemPositionSearch.h"

#include <algorithm>

#include "engine/content/Description.h"
#include "engine/core/Random.h"

namespace {

// Overwrites each kept record with the first fresh one that has the same tileIdx. It never adds or
// removes: a fresh record with an unknown index is ignored, and a kept one without a match stays
// as it was.
template <class Record>
void Renew(std::vector<Record>& kept, const std::vector<Record>& fresh) {
    for (Record& record : kept) {
        const auto match = std::ranges::find(fresh, record.tileIdx, &Record::tileIdx);
        if (match != fresh.end()) record = *match;
    }
}

}  // namespace

REGISTER_TYPE(ItemPositionSearch, Component);

void ItemPositionSearch::Describe(Description<ItemPositionSearch>& type) {
    type.Field("vpTiles", &ItemPositionSearch::vpTiles).Field("kitTiles", &ItemPositionSearch::kitTiles);
}

void ItemPositionSearch::RenewTileInfo(const std::vector<TileData>& newTileDatas) {
    Renew(tileDatas, newTileDatas);
}

void ItemPositionSearch::RenewRobotInfo(const std::vector<RobotData>& newRobotDatas) {
    Renew(robotDatas, newRobotDatas);
}

int ItemPositionSearch::SearchVPPlace() const {
    return Random::Rules().Pick(vpTiles);
}

int ItemPositionSearch::SearchRepairKitPlace() const {
    // Takes the first tile in list order without a kit, so equal records always give the same
    // answer. The result is 0 when no tile qualifies.
    const auto tile = std::ranges::find(tileDatas, false, &TileData::isHaveRepairKit);
    return tile == tileDatas.end() ? 0 : tile->tileIdx;
}

std::vector<int> ItemPositionSearch::GetRobotTiles() const {
    std::vector<int> tiles;
    for (const RobotData& robot : robotDatas) tiles.push_back(robot.tileIdx);
    return tiles;
}

int ItemPositionSearch::SearchModulePlace() const {
    const std::vector<int> taken = GetRobotTiles();
    std::vector<int> candidates;
    for (const TileData& tile : tileDatas) {
        const bool isOpenFloor = tile.tileType != TileType::none && tile.tileType != TileType::pits &&
                                 tile.tileType != TileType::startingSpace;
        // A tile qualifies if it is open floor and no robot record names it. With open tiles 4, 5
        // and 6 and a robot on 5, the draw is between 4 and 6.
        if (isOpenFloor && std::ranges::find(taken, tile.tileIdx) == taken.end()) candidates.push_back(tile.tileIdx);
    }
    // An empty list is caught here and gives 0, so Pick always has something to choose from.
    return candidates.empty() ? 0 : Random::Rules().Pick(candidates);
}
