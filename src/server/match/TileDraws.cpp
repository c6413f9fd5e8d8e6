/*
 * Draws the tiles for the coming round: items, strikes, and start tiles for robots left unplaced.
 * Tiles that are taken are struck off a copy of the candidates and the context picks among the
 * rest; the coin and the start tile each have a fallback when nothing is left.
 */
#include "server/match/TileDraws.h"

#include "wire/ExClass.h"

namespace server {
namespace {

// 0 when every tile is unfit.
template <class Test>
int PickUnless(Context& context, std::vector<int> tiles, Test isUnfit) {
    std::erase_if(tiles, isUnfit);
    return tiles.empty() ? 0 : context.Pick(tiles);
}

}  // namespace

ItemTiles DrawItemTiles(Context& context, MapType map, const Snapshot& board) {
    ItemTiles items;
    // It sees the items by reference, so the module avoids the coin drawn before it, and the kit
    // avoids both.
    const auto isTaken = [&](int tile) { return !board.IsFree(tile) || tile == items.coin || tile == items.module; };

    const auto coinTiles = MapTiles::CoinTiles(map).value();
    items.coin = PickUnless(context, {coinTiles.begin(), coinTiles.end()}, isTaken);
    if (items.coin == 0) items.coin = context.Pick(coinTiles);

    const std::vector<int>& ground = context.settings.maps.at(map).itemTiles;
    items.module = PickUnless(context, ground, isTaken);
    // With repairKitRounds at 5, a board of round 4 gives 5 % 5 == 0, so a kit is due in round 5.
    const bool isKitDue = (board.round + 1) % context.settings.repairKitRounds == 0;
    if (isKitDue) items.repairKit = PickUnless(context, ground, isTaken);
    return items;
}

std::array<int, kSeatCount> DrawStrikeTiles(Context& context, MapType map, const Snapshot& board) {
    const std::vector<int> targets = MapTiles::ArmageddonTargets(board.round + 1, map);
    std::array<int, kSeatCount> tiles{};
    for (int& tile : tiles) tile = context.Pick(targets);
    return tiles;
}

int DrawStartTile(Context& context, MapType map, const Snapshot& board, int seatNumber, const std::vector<int>& taken) {
    const MapLayout& layout = context.settings.maps.at(map);
    const MapLayout::StartTiles* current = &layout.startTiles.front();
    for (const MapLayout::StartTiles& each : layout.startTiles) {
        // The last match wins, so the entries must be in rising order of fromRound; the first also
        // serves rounds before its own.
        if (each.fromRound <= board.round + 1) current = &each;
    }
    const auto isTaken = [&](int tile) { return board.HasRobotOn(tile) || ExClass::Contain(taken, tile); };
    const int tile = PickUnless(context, current->seats[seatNumber - 1], isTaken);
    return tile != 0 ? tile : PickUnless(context, layout.itemTiles, isTaken);
}

}  // namespace server
