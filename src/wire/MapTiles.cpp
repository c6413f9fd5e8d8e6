/*
 * Holds, for each map, the tiles that a strike spares and those where the coin can appear.
 * ArmageddonTargets is worked out as the complement of ArmageddonExceptions, so a change to the
 * exception tables changes both. Only Ruhrgebiet's answer depends on the round.
 */
#include "wire/MapTiles.h"

#include "wire/ExClass.h"

namespace MapTiles {
namespace {

// Rounds up to 10 use the first Ruhrgebiet table, 11 to 13 the second, and 14 onwards the third.
constexpr int kLastRoundBeforeFirstCollapse = 10;
constexpr int kLastRoundBeforeSecondCollapse = 13;

// A row of the board per line.
// clang-format off
const std::vector<int> kCorners = {0, 8, 72, 80};
// The outer ring and the four squares diagonally inside its corners, 36 tiles in all, which leaves
// 45 targets.
const std::vector<int> kRome = {
     0,  1,  2,  3,  4,  5,  6,  7,  8,
     9, 10,                     16, 17,
    18,                             26,
    27,                             35,
    36,                             44,
    45,                             53,
    54,                             62,
    63, 64,                     70, 71,
    72, 73, 74, 75, 76, 77, 78, 79, 80};
// Each of the three Ruhrgebiet tables contains the one before it, so a tile once spared stays
// spared in later rounds. This one spares 20 tiles and leaves 61 targets.
const std::vector<int> kRuhrgebietWhole = {
     0,  1,  2,              6,  7,  8,
     9,                             17,
    18,                             26,
    54,                             62,
    63,                             71,
    72, 73, 74,             78, 79, 80};
// The whole outer ring, which leaves the inner 7 by 7 squares, 49 targets.
const std::vector<int> kRuhrgebietAfterFirstCollapse = {
     0,  1,  2,  3,  4,  5,  6,  7,  8,
     9,                             17,
    18,                             26,
    27,                             35,
    36,                             44,
    45,                             53,
    54,                             62,
    63,                             71,
    72, 73, 74, 75, 76, 77, 78, 79, 80};
const std::vector<int> kRuhrgebietAfterSecondCollapse = {
     0,  1,  2,  3,  4,  5,  6,  7,  8,
     9, 10, 11, 12, 13, 14, 15, 16, 17,
    18, 19,                     25, 26,
    27, 28,                     34, 35,
    36, 37,                     43, 44,
    45, 46,                     52, 53,
    54, 55,                     61, 62,
    63, 64, 65,     67, 68, 69, 70, 71,
    72, 73, 74, 75, 76, 77, 78, 79, 80};
// clang-format on
const std::vector<int> kUnknownMap = {0};

}  // namespace

// The reference is to a table that lives as long as the program, so the caller may keep it.
const std::vector<int>& ArmageddonExceptions(int round, MapType map) {
    switch (map) {
        case MapType::TwinCity:
        case MapType::Tokyo: return kCorners;
        case MapType::Rome: return kRome;
        case MapType::Ruhrgebiet:
            if (round <= kLastRoundBeforeFirstCollapse) return kRuhrgebietWhole;
            return round <= kLastRoundBeforeSecondCollapse ? kRuhrgebietAfterFirstCollapse
                                                           : kRuhrgebietAfterSecondCollapse;
    }
    // Reached when the number is no member of MapType, as a cast can produce. Then only tile 0 is
    // spared.
    return kUnknownMap;
}

std::vector<int> ArmageddonTargets(int round, MapType map) {
    std::vector<int> targets;
    for (int tile = 0; tile < kTileCount; ++tile) {
        if (!ExClass::Contain(ArmageddonExceptions(round, map), tile)) targets.push_back(tile);
    }
    return targets;
}

// Each list is symmetric about the centre tile 40: every tile comes with its mirror image, and the
// two add up to 80, as 57 and 23 do. A list of another length than kCoinTileCount would not
// compile.
std::optional<std::array<int, kCoinTileCount>> CoinTiles(MapType map) {
    switch (map) {
        case MapType::TwinCity: return std::array{57, 47, 50, 30, 33, 23};
        case MapType::Rome: return std::array{58, 48, 50, 30, 32, 22};
        case MapType::Ruhrgebiet: return std::array{56, 60, 50, 30, 20, 24};
        case MapType::Tokyo: return std::array{56, 60, 48, 32, 20, 24};
    }
    return std::nullopt;
}

}  // namespace MapTiles
