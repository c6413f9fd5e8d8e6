/*
 * Has the board built on waking, then answers questions about it by turning positions and tiles
 * into squares, directions into steps of one square, and the results back into tiles. tileObjList
 * and tileArray hold the same tiles by index and by square, so OnWake has to fill both before the
 * first query. Two kinds of walk rest on them: GetTile and GetTiles fall back from unusable
 * squares, while GetTilesUsingDirection stops at the edge and takes tiles of every type. The
 * movement tests, the choice of a free tile and the bomb candidates build on these lookups.
 */
#include "arena/Zarn_ArenaSetter.h"

#include <algorithm>
#include <cmath>

#include "arena/RayController.h"
#include "arena/Walls.h"
#include "engine/content/Description.h"
#include "engine/core/Random.h"
#include "foundation/util/Util.h"
#include "robots/Zarn_Robot.h"

namespace {

using Square = Zarn_Tile::TilePosInArena;

constexpr int kLast = Zarn_ArenaSetter::kSide - 1;
constexpr int kMiddle = kLast / 2;
// Off the board on purpose: IsOnBoard rejects it, and GetTile(int, int) turns it into null.
constexpr Square kNotInGrid{99, 99};
constexpr float kGapShare = 0.1F;
// From a tile's centre this reaches a wall on its edge, also on a diagonal, but not the next edge.
constexpr float kWallReach = 1.41F;

// (0, 0) for a direction that is none of the eight.
Square GridStep(const Vector3& direction) {
    const auto step = Util::ConvertWorldDirToTileDir(direction);
    return {step.x, step.y};
}

// A negative count walks backward: from (4, 4) with step (1, -1), 2 gives (6, 2) and -2 gives (2,
// 6).
Square Stepped(Square from, Square step, int count) {
    return {from.x + step.x * count, from.y + step.y * count};
}

bool IsOnBoard(Square square) {
    return square.x >= 0 && square.x <= kLast && square.y >= 0 && square.y <= kLast;
}

// Toward the centre along a centre line; zero anywhere else.
Vector3 Inward(ArenaSection section) {
    switch (section) {
        // CenterTop lies in the high rows, toward +z, so the way in from there is back.
        case ArenaSection::CenterTop: return kBack;
        case ArenaSection::CenterBack: return kForward;
        case ArenaSection::CenterLeft: return kRight;
        case ArenaSection::CenterRight: return kLeft;
        default: return kZero;
    }
}

}  // namespace

REGISTER_TYPE(Zarn_ArenaSetter, Component);

void Zarn_ArenaSetter::Describe(Description<Zarn_ArenaSetter>& type) {
    type.Field("tileScale", &Zarn_ArenaSetter::tileScale)
        .Field("mapFrame", &Zarn_ArenaSetter::mapFrame)
        .Field("playerTransforms", &Zarn_ArenaSetter::playerTransforms)
        .Field("playerStartTileIdxData", &Zarn_ArenaSetter::playerStartTileIdxData)
        .Field("tokyoHologramWallDisappearPartterns", &Zarn_ArenaSetter::tokyoHologramWallDisappearPartterns)
        .Field("plan", &Zarn_ArenaSetter::plan_);
}

void Zarn_ArenaSetter::OnWake() {
    S = this;
    // For a tile 2 wide and 2 deep the gap is 0.2 and the pitch 2.2: the mean of the two sides
    // plus the gap.
    spacingTileToTile = tileScale.x * kGapShare;
    tileSpacing = spacingTileToTile + (tileScale.x + tileScale.z) / 2;
    SetDistanceBetweenTiles(tileSpacing);

    const BoardPlan::Pieces pieces = plan_.Build(sceneObject, tileSpacing);
    tileObjList = pieces.tiles;
    tokyoHologramWalls = pieces.hologramWalls;
    // Index 31 becomes row 3, column 4. The at() call throws if the plan has built fewer than 81
    // tiles.
    for (int index = 0; index < kTileCount; ++index) tileArray[index / kSide][index % kSide] = tileObjList.at(index);
}

Ref<Zarn_Tile> Zarn_ArenaSetter::GetTile(int x, int y) const {
    return IsOnBoard({x, y}) ? tileArray[x][y] : nullptr;
}

Ref<Zarn_Tile> Zarn_ArenaSetter::GetTileByIdx(int idx) const {
    return tileObjList.at(idx);
}

Square Zarn_ArenaSetter::GetTilePos(const Vector3& pos) const {
    // A position on the edge between two squares belongs to the lower row, then the lower column.
    const float reach = distanceBetweenTiles_ / 2 + 1e-5F;
    // Rows are told apart by z along column 0 and columns by x along row 0, so the board must stay
    // aligned with the world axes; height plays no part. The comparison is negated so that NaN
    // matches no square and runs to 9, which counts as off the board.
    int x = 0;
    int y = 0;
    while (x < kSide && !(std::abs(pos.z - tileArray[x][0]->Position().z) <= reach)) ++x;
    while (y < kSide && !(std::abs(pos.x - tileArray[0][y]->Position().x) <= reach)) ++y;
    return IsOnBoard({x, y}) ? Square{x, y} : Square{};
}

// GetTilePos gives a square on the board for every position, so the result is a tile even for a
// position far outside.
Ref<Zarn_Tile> Zarn_ArenaSetter::GetTile(const Vector3& pos) const {
    const Square square = GetTilePos(pos);
    return GetTile(square.x, square.y);
}

Square Zarn_ArenaSetter::GetTilePos(Ref<Zarn_Tile> tile) const {
    // The place in tileObjList is the board index, so 40 becomes (4, 4). A tile that is not found
    // gives the size of the list, which is at least 81, and so kNotInGrid.
    const auto index = static_cast<int>(std::ranges::find(tileObjList, tile) - tileObjList.begin());
    return index < kTileCount ? Square{index / kSide, index % kSide} : kNotInGrid;
}

Ref<SceneObject> Zarn_ArenaSetter::GetCenterTransform() const {
    return GetTile(kMiddle, kMiddle)->sceneObject;
}

ArenaSection Zarn_ArenaSetter::GetSection(Ref<Zarn_Tile> tile) const {
    using enum ArenaSection;
    constexpr ArenaSection kSections[3][3] = {
        {ThreeQudrant, CenterBack, FourQudrant},
        {CenterLeft, Center, CenterRight},
        {TwoQudrant, CenterTop, OneQudrant},
    };
    const auto third = [](int line) { return std::clamp(line - kMiddle, -1, 1) + 1; };
    const Square square = GetTilePos(tile);
    // Without this test the clamp would put (99, 99) in OneQudrant.
    return IsOnBoard(square) ? kSections[third(square.x)][third(square.y)] : None;
}

ArenaSection Zarn_ArenaSetter::GetSection(const Vector3& pos) const {
    return GetSection(GetTile(pos));
}

int Zarn_ArenaSetter::GetDistanceBetweenTiles(Ref<Zarn_Tile> tile1, Ref<Zarn_Tile> tile2) const {
    const Square from = GetTilePos(tile1);
    const Square to = GetTilePos(tile2);
    // A diagonal step changes both row and column, so the sum counts it twice: (1, 1) to (4, 4)
    // gives 6, halved to 3. Off the eight directions the half is rounded down, as for (0, 0) to
    // (1, 2), which gives 1. Both tiles must be in the grid.
    const int squares = std::abs(to.x - from.x) + std::abs(to.y - from.y);
    return from.x == to.x || from.y == to.y ? squares : squares / 2;
}

bool Zarn_ArenaSetter::IsPhillar(int x, int y) {
    return (x == 0 || x == kLast) && (y == 0 || y == kLast);
}

bool Zarn_ArenaSetter::IsEdgeTile(Ref<Zarn_Tile> tile) const {
    const Square square = GetTilePos(tile);
    return square.x == 0 || square.x == kLast || square.y == 0 || square.y == kLast;
}

// A position off the board maps to the corner (0, 0) and so counts as on the edge.
bool Zarn_ArenaSetter::IsOnEdgeTile(const Vector3& pos) const {
    return IsEdgeTile(GetTile(pos));
}

Ref<Zarn_Tile> Zarn_ArenaSetter::GetTile(Ref<Zarn_Tile> startTile, const Vector3& direction, int distance) const {
    const Square start = GetTilePos(startTile);
    const Square step = GridStep(direction);
    // Tries the farthest square first and works back. From (6, 4) with step (1, 0) and distance 5,
    // counts 5 to 3 are off the board and 2 gives (8, 4). Count 0 is the start itself, and
    // negative counts lie behind it. Eight steps span the board, so the cap loses no square.
    for (int count = std::min(distance, kLast); count >= -kLast; --count) {
        const Square square = Stepped(start, step, count);
        const Ref<Zarn_Tile> tile = GetTile(square.x, square.y);
        if (tile && tile->tileType != TileType::none) return tile;
    }
    return startTile;
}

Ref<Zarn_Tile> Zarn_ArenaSetter::GetTile(const Vector3& pos, const Vector3& direction, int distance) const {
    // Distance 0 asks for the tile under pos whatever its type; the walk would move away from one
    // of type none.
    return distance == 0 ? GetTile(pos) : GetTile(GetTile(pos), direction, distance);
}

TileList Zarn_ArenaSetter::GetTiles(Ref<Zarn_Tile> tile, const Vector3& direction, int distance) const {
    if (distance <= 0) return {tile};
    TileList tiles;
    for (int count = 1; count <= std::min(distance, kLast); ++count) {
        const Ref<Zarn_Tile> next = GetTile(tile, direction, count);
        // Steps past the last usable square fall back to it, so duplicates are dropped: from (6,
        // 4) forward by 4 the finds are (7, 4) and then (8, 4) three times, which makes two tiles.
        if (std::ranges::find(tiles, next) == tiles.end()) tiles.push_back(next);
    }
    return tiles;
}

TileList Zarn_ArenaSetter::GetTiles(const Vector3& pos, const Vector3& direction, int distance) const {
    return GetTiles(GetTile(pos), direction, distance);
}

// On a clear line the list leaves out the start and ends with the end tile. The tiles should lie
// along one of the eight directions: from (0, 0) to (1, 2) the step is (0, 0), and the list holds
// just the start tile.
TileList Zarn_ArenaSetter::GetTiles(Ref<Zarn_Tile> startTile, Ref<Zarn_Tile> endTile) const {
    const Vector3 offset = endTile->Position() - startTile->Position();
    return GetTiles(startTile, offset, GetDistanceBetweenTiles(startTile, endTile));
}

TileList Zarn_ArenaSetter::GetTiles(int startTileIdx, int endTileIdx) const {
    return GetTiles(GetTileByIdx(startTileIdx), GetTileByIdx(endTileIdx));
}

TileList Zarn_ArenaSetter::GetTilesUsingDirection(const Vector3& pos, const Vector3& dir, int numOfTiles) const {
    const Square start = GetTilePos(pos);
    // A zero direction passes every direction test, and this walk asks about forward first.
    const Square step = GridStep(dir == kZero ? kForward : dir);
    TileList tiles;
    // Starts at 1, so the tile under pos is left out. From (4, 4) with step (1, 1) and 8 tiles,
    // the walk lists (5, 5), (6, 6) and (7, 7), passes over the corner (8, 8) and ends at (9, 9).
    // A count below 1 gives an empty list.
    for (int count = 1; count <= numOfTiles; ++count) {
        const Square square = Stepped(start, step, count);
        if (!IsOnBoard(square)) break;
        if (!IsPhillar(square)) tiles.push_back(GetTile(square.x, square.y));
    }
    return tiles;
}

TileList Zarn_ArenaSetter::GetTilesAround(const Vector3& pos, const std::array<Vector3, 4>& directions,
                                          int range) const {
    TileList tiles;
    // The result keeps the order of the directions, and runs from near to far within each.
    for (const Vector3& direction : directions) {
        const TileList line = GetTilesUsingDirection(pos, direction, range);
        tiles.insert(tiles.end(), line.begin(), line.end());
    }
    return tiles;
}

TileList Zarn_ArenaSetter::GetCrossTiles(const Vector3& pos, int range) const {
    return GetTilesAround(pos, {kForward, kLeft, kBack, kRight}, range);
}

TileList Zarn_ArenaSetter::GetDiagonalTiles(const Vector3& pos, int range) const {
    return GetTilesAround(pos, {kForward + kRight, kForward + kLeft, kBack + kLeft, kBack + kRight}, range);
}

TileList Zarn_ArenaSetter::GetForwardAllTile(const Vector3& pos, const Vector3& forward) const {
    return GetAllTiles(pos, forward);
}

TileList Zarn_ArenaSetter::GetAllTiles(const Vector3& pos, const Vector3& direction) const {
    // Eight steps reach the far side from any square, and the walk itself ends at the edge.
    return GetTilesUsingDirection(pos, direction, kLast);
}

TileList Zarn_ArenaSetter::GetAllTiles(Ref<Zarn_Tile> tile, const Vector3& direction) const {
    return GetAllTiles(tile->Position(), direction);
}

Ref<Zarn_Tile> Zarn_ArenaSetter::GetForwardTile(Ref<SceneObject> mover) const {
    return GetForwardTile(mover->Position(), mover->Forward());
}

Ref<Zarn_Tile> Zarn_ArenaSetter::GetForwardTile(const Vector3& pos, const Vector3& forward) const {
    const TileList ahead = GetTilesUsingDirection(pos, forward, 1);
    // Null when the square ahead is off the board or a corner, since the walk lists neither.
    return ahead.empty() ? nullptr : ahead.front();
}

bool Zarn_ArenaSetter::IsCanMoveNextTile(const Vector3& pos, const Vector3& dir) const {
    const Ref<Zarn_Tile> here = GetTile(pos);
    const Ref<Zarn_Tile> next = GetTile(pos, dir, 1);
    // GetTile falls back to the tile under pos when the square ahead is unusable, so equal tiles
    // mean that there is no step to take. The test on here matters because from a tile of type
    // none the walk can end on a square behind it.
    if (next == here || here->tileType == TileType::none || next->tileType == TileType::none) return false;
    return !RayController(pos, dir, kWallReach, LayerMask::Of({"Wall"}), {"Wall"}).Raycast();
}

bool Zarn_ArenaSetter::IsCanMoveToNextTile(Ref<SceneObject> mover) const {
    return IsCanMoveToNextTile(mover->Position(), mover->Forward());
}

// Unlike IsCanMoveNextTile, this looks at the square ahead without any fallback, so the edge and
// the corners show up as null.
bool Zarn_ArenaSetter::IsCanMoveToNextTile(const Vector3& pos, const Vector3& forward) const {
    const Ref<Zarn_Tile> next = GetForwardTile(pos, forward);
    return next && next->tileType != TileType::none && next->tileType != TileType::pits;
}

// The candidates must not be empty, as the at() call below throws on an empty list.
Ref<Zarn_Tile> Zarn_ArenaSetter::GetRandomTileToPlace(const TileList& candidates) const {
    TileList untried = candidates;
    while (!untried.empty()) {
        const Ref<Zarn_Tile> tile = Random::Rules().Pick(untried);
        if (!tile->GetRobotInTile()) return tile;
        // Removes every copy of the taken tile, so the list shrinks on each round and the loop
        // ends.
        std::erase(untried, tile);
    }
    // Rome lists the tile on the centre line last, not in the middle.
    const Ref<Zarn_Tile> middle = candidates.at(candidates.size() / 2);
    // The middle candidate goes first, so it wins when it is on a centre line itself. With (0, 3),
    // (0, 4) and (0, 5) all taken, (0, 4) is CenterBack and the step forward gives (1, 4).
    untried = {middle};
    untried.insert(untried.end(), candidates.begin(), candidates.end());
    for (const Ref<Zarn_Tile>& tile : untried) {
        const Vector3 inward = Inward(GetSection(tile));
        if (inward != kZero) return GetTile(tile, inward, 1);
    }
    return middle;
}

TileList Zarn_ArenaSetter::GetTilesRobotStanding() const {
    TileList tiles;
    // Gives one entry per robot, so two robots on one tile list it twice.
    for (const Ref<Zarn_Robot>& robot : robotsInArena) tiles.push_back(GetTile(robot->sceneObject->Position()));
    return tiles;
}

void Zarn_ArenaSetter::SetBombCandidateTiles() {
    candidateTiles = tileObjList;
    // Repeats serve as weights. Each tile is listed once at first, a robot's own tile gets two
    // more entries, and each neighbour gets one more. Robots close together add up.
    for (const Ref<Zarn_Tile>& tile : GetTilesRobotStanding()) {
        candidateTiles.insert(candidateTiles.end(), 2, tile);
        candidateTiles.insert(candidateTiles.end(), tile->adjecentTiles.begin(), tile->adjecentTiles.end());
    }
    // Comes last because the neighbours added above can be null or of type none too.
    std::erase_if(candidateTiles, [](Ref<Zarn_Tile> tile) { return !tile || tile->tileType == TileType::none; });
}

Ref<Zarn_Tile> Zarn_ArenaSetter::SearchBombSite() {
    // The list is rebuilt for every search, so it follows the robots' moves and the tiles that
    // have become none.
    SetBombCandidateTiles();
    return candidateTiles.empty() ? nullptr : Random::Rules().Pick(candidateTiles);
}

bool Zarn_ArenaSetter::IsAllTileBlinkOff() const {
    return std::ranges::none_of(tileObjList, [](Ref<Zarn_Tile> tile) { return tile->blinkOn; });
}

// True for an empty list, so a wait on no tiles ends at once.
bool Zarn_ArenaSetter::IsAllTileAnimationDone(const TileList& animationTiles) const {
    return std::ranges::none_of(animationTiles, [](Ref<Zarn_Tile> tile) { return tile->isAnimationPlay; });
}
