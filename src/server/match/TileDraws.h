// The tiles that the server chooses at random. `board` is the state before the round in question.
#pragma once

#include <array>
#include <vector>

#include "server/core/Context.h"
#include "server/match/Snapshot.h"

namespace server {

// 0 stands for none.
struct ItemTiles {
    int coin = 0;
    int repairKit = 0;
    int module = 0;
};

// There is always a coin tile: the clients decide whether a coin is due.
ItemTiles DrawItemTiles(Context& context, MapType map, const Snapshot& board);
// Where armageddon and the map's hazard strike.
std::array<int, kSeatCount> DrawStrikeTiles(Context& context, MapType map, const Snapshot& board);
// For a robot that its client failed to place. `taken` are the tiles of this round's other placements.
int DrawStartTile(Context& context, MapType map, const Snapshot& board, int seatNumber, const std::vector<int>& taken);

}  // namespace server
