// The board of the current match: 9 by 9 tiles, and the answer to every geometric question about them.
//
// A square's row x grows toward world forward (+z) and its column y toward world right (+x); its board index is
// x * 9 + y. A world direction counts as one of the eight board directions when it is within 10 degrees of it.
#pragma once

#include <array>
#include <vector>

#include "arena/BoardPlan.h"
#include "arena/MapData.h"
#include "arena/Zarn_Tile.h"
#include "foundation/Common.h"

class TokyoHologramWall;
class Zarn_Robot;

class Zarn_ArenaSetter : public Component {
public:
    using TilePosInArena = Zarn_Tile::TilePosInArena;

    static constexpr int kSide = 9;
    static constexpr int kTileCount = kSide * kSide;
    static constexpr int row = kSide;
    static constexpr int colum = kSide;
    using TileGrid = std::array<std::array<Ref<Zarn_Tile>, kSide>, kSide>;

    // Ruhrgebiet's two collapses: the middle of each edge, then the ring inside the edge.
    static constexpr std::array fallTileIdx1{3, 4, 5, 27, 35, 36, 44, 45, 53, 75, 76, 77};
    static constexpr std::array fallTileIdx2{10, 11, 12, 13, 14, 15, 16, 19, 25, 28, 34, 37,
                                             43, 46, 52, 55, 61, 64, 65, 66, 67, 68, 69, 70};

    static void Describe(Description<Zarn_ArenaSetter>& type);
    static inline Ref<Zarn_ArenaSetter> S;

    TileList tileObjList;
    Vector3 tileScale{2};
    Ref<SceneObject> mapFrame;
    std::vector<Ref<SceneObject>> playerTransforms;
    Ref<StartingTileSetData> playerStartTileIdxData;
    int numOfVPSetupTile = 0;
    int numOfModule = 0;
    int numOfRepairKit = 0;
    int numOfSetOnVoltageSpace = 0;
    std::vector<Ref<SceneObject>> ballistaLaunchPoints;
    TileGrid tileArray;
    // The tiles whose items changed since the last snapshot, each once.
    TileList needSyncTiles;
    float tileSpacing = 0;
    float spacingTileToTile = 0;
    // A dying robot can still be listed.
    std::vector<Ref<Zarn_Robot>> robotsInArena;
    TileList fallTiles1;
    TileList fallTiles2;
    std::vector<Ref<TokyoHologramWall>> tokyoHologramWalls;
    std::vector<Ref<WallDisappearPatternData>> tokyoHologramWallDisappearPartterns;
    int curParttern = 0;
    TileList candidateTiles;

    // The pitch, from centre to centre.
    float DistanceBetweenTiles() const { return distanceBetweenTiles_; }
    void SetDistanceBetweenTiles(float distance) { distanceBetweenTiles_ = distance; }

    // Empty off the board.
    Ref<Zarn_Tile> GetTile(int x, int y) const;
    // Throws std::out_of_range.
    Ref<Zarn_Tile> GetTileByIdx(int idx) const;
    // Any position off the board counts as the corner (0, 0).
    TilePosInArena GetTilePos(const Vector3& pos) const;
    Ref<Zarn_Tile> GetTile(const Vector3& pos) const;
    // (99, 99) for a tile that is not in the grid.
    TilePosInArena GetTilePos(Ref<Zarn_Tile> tile) const;
    const TileGrid& GetTileArray() const { return tileArray; }
    Ref<SceneObject> GetCenterTransform() const;
    ArenaSection GetSection(Ref<Zarn_Tile> tile) const;
    ArenaSection GetSection(const Vector3& pos) const;
    int GetDistanceBetweenTiles(Ref<Zarn_Tile> tile1, Ref<Zarn_Tile> tile2) const;

    static bool IsPhillar(int x, int y);
    static bool IsPhillar(TilePosInArena pos) { return IsPhillar(pos.x, pos.y); }
    bool IsEdgeTile(Ref<Zarn_Tile> tile) const;
    bool IsOnEdgeTile(const Vector3& pos) const;

    // Steps back toward the start, and past it if need be, from a square that is off the board or of type none. The
    // start tile when the whole line is like that.
    Ref<Zarn_Tile> GetTile(Ref<Zarn_Tile> startTile, const Vector3& direction, int distance) const;
    Ref<Zarn_Tile> GetTile(const Vector3& pos, const Vector3& direction, int distance) const;
    // The distinct tiles that GetTile finds at 1 to `distance` steps; just the start tile for a distance below 1.
    TileList GetTiles(Ref<Zarn_Tile> tile, const Vector3& direction, int distance) const;
    TileList GetTiles(const Vector3& pos, const Vector3& direction, int distance) const;
    TileList GetTiles(Ref<Zarn_Tile> startTile, Ref<Zarn_Tile> endTile) const;
    TileList GetTiles(int startTileIdx, int endTileIdx) const;

    // These walks end at the edge and leave out the corners, but list tiles of every type.
    TileList GetTilesUsingDirection(const Vector3& pos, const Vector3& dir, int numOfTiles) const;
    TileList GetCrossTiles(const Vector3& pos, int range) const;
    TileList GetDiagonalTiles(const Vector3& pos, int range) const;
    TileList GetForwardAllTile(const Vector3& pos, const Vector3& forward) const;
    TileList GetAllTiles(const Vector3& pos, const Vector3& direction) const;
    TileList GetAllTiles(Ref<Zarn_Tile> tile, const Vector3& direction) const;
    Ref<Zarn_Tile> GetForwardTile(Ref<SceneObject> mover) const;
    Ref<Zarn_Tile> GetForwardTile(const Vector3& pos, const Vector3& forward) const;

    // Minds the edge and walls. A step into a pit is allowed.
    bool IsCanMoveNextTile(const Vector3& pos, const Vector3& dir) const;
    // Minds the edge and pits, but not walls.
    bool IsCanMoveToNextTile(Ref<SceneObject> mover) const;
    bool IsCanMoveToNextTile(const Vector3& pos, const Vector3& forward) const;

    // A free candidate; when all are taken, the square inward of the one on a centre line, free or not.
    Ref<Zarn_Tile> GetRandomTileToPlace(const TileList& candidates) const;
    TileList GetTilesRobotStanding() const;
    // A random tile, more likely one near a robot.
    Ref<Zarn_Tile> SearchBombSite();
    void SetBombCandidateTiles();

    bool IsAllTileBlinkOff() const;
    bool IsAllTileAnimationDone(const TileList& animationTiles) const;

    // Once per match, when the arena scene has loaded and the local player exists.
    Routine SetupField();
    Routine SortTileObject();
    // TwinCity: the pit whose monster wakes. None for a negative option.
    TileList GetSuddenDeathTile(int option) const;
    static std::vector<int> AddValueAndReturnList(int idx1) { return {idx1}; }
    // Tokyo: sinks the walls of the next pattern.
    void DisappearWalls();
    void AppearAllWalls();

private:
    void OnWake() override;
    TileList GetTilesAround(const Vector3& pos, const std::array<Vector3, 4>& directions, int range) const;

    BoardPlan plan_;
    float distanceBetweenTiles_ = 0;
};
