// The tile tables that client and server both draw from. Tiles are board indices: x times 9 plus y.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "wire/GameTypes.h"

namespace MapTiles {

constexpr int kTileCount = 81;
constexpr int kCoinTileCount = 6;

// The tiles that an armageddon strike never aims at in this round.
const std::vector<int>& ArmageddonExceptions(int round, MapType map);
// All others, in rising order.
std::vector<int> ArmageddonTargets(int round, MapType map);
// Where the victory-point coin can appear. Nothing for an unknown map.
std::optional<std::array<int, kCoinTileCount>> CoinTiles(MapType map);

}  // namespace MapTiles
