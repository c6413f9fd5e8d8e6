// Keeps a copy of the last snapshot's records, and finds squares for new items in it.
#pragma once

#include <vector>

#include "foundation/Common.h"
#include "match/Snapshot.h"

class ItemPositionSearch : public Component {
public:
    static void Describe(Description<ItemPositionSearch>& type);
    static inline Ref<ItemPositionSearch> S;

    std::vector<TileData> tileDatas = std::vector<TileData>(81);
    std::vector<RobotData> robotDatas = std::vector<RobotData>(4);
    std::vector<int> vpTiles;
    std::vector<int> kitTiles;

    // A kept record is replaced by the first new one for the same tile.
    void RenewTileInfo(const std::vector<TileData>& newTileDatas);
    void RenewRobotInfo(const std::vector<RobotData>& newRobotDatas);

    int SearchVPPlace() const;
    // These two give 0, a corner, when there is no room.
    int SearchRepairKitPlace() const;
    int SearchModulePlace() const;
    std::vector<int> GetRobotTiles() const;

private:
    void OnWake() override { S = this; }
};
