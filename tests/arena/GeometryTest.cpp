/*
 * Checks the board's tile arithmetic and its wall tests on one loaded map against tile indices
 * worked out by hand. The board is 9 by 9 and an index is 9 * row + column, with rows along z and
 * columns along x, so a step forward adds 9 and a step right adds 1. The corners 0, 8, 72 and 80
 * are not playable, which is why several expected results stop short of them. Cases sit in tables
 * run by a loop, and the text or index printed on failure tells which one broke.
 */
#include <gmock/gmock.h>

#include "BoardTest.h"
#include "arena/RayController.h"
#include "arena/Walls.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class GeometryTest : public BoardTest {
protected:
    // Every test starts from the same known layout, including the wall between 22 and 31 and the
    // pit at 14.
    GeometryTest() { Load(MapType::TwinCity); }
};

TEST_F(GeometryTest, FindsTheSquareUnderAPosition) {
    // Tiles are 2.2 wide and tile 40 is centred on the origin, so x = 2.2 is column 5 and z = -4.4
    // is row 2: 9 * 2 + 5 = 23. The edge between columns 4 and 5 lies at x = 1.1.
    const struct {
        const char* what;
        Vector3 position;
        int index;
    } cases[] = {
        {"the centre, at any height", {0, 50, 0}, 40},
        {"rows run along z and columns along x", {2.2F, 0, -4.4F}, 23},
        {"just past an edge", {1.11F, 0, 0}, 41},
        {"a shared corner belongs to the lower row and column", {1.1F, 0, 1.1F}, 40},
        {"off the board in x alone", {10, 0, 4}, 0},
        {"off the board in z alone", {4, 0, -10}, 0},
    };
    for (const auto& [what, position, index] : cases) EXPECT_EQ(IndexOf(Board().GetTile(position)), index) << what;

    // A pair of coordinates off the board gives a null reference, while an index past 80 throws. A
    // null tile still has a position text, with 99 for both coordinates.
    EXPECT_FALSE(Board().GetTile(-1, 4));
    EXPECT_FALSE(Board().GetTile(4, 9));
    EXPECT_THROW(Board().GetTileByIdx(81), std::out_of_range);
    EXPECT_EQ(Board().GetTilePos(Ref<Zarn_Tile>()).ToString(), "Board (X:99, Y:99)");
}

TEST_F(GeometryTest, StepsBackFromTheEdgeAndTheCorners) {
    const Vector3 noBoardDirection = AngleAxis(20, kUp) * kForward;
    // A walk that ends off the board or on a corner backs up along its line to the nearest usable
    // tile. Six steps forward and right from 40 run past corner 80 and settle on 70. Behind corner
    // 0 there is nothing, so the search goes back beyond the start and ends on 9. If no tile on
    // the line will do, the start itself is returned.
    const struct {
        const char* what;
        int from;
        Vector3 direction;
        int distance;
        int index;
    } cases[] = {
        {"a plain diagonal", 40, kBack + kRight, 2, 24},
        {"over the edge", 67, kForward, 3, 76},
        {"into a corner", 40, kForward + kRight, 6, 70},
        {"past the start, out of a corner", 0, kBack, 2, 9},
        {"no board direction", 40, noBoardDirection, 3, 40},
        {"no board direction, from a corner", 0, noBoardDirection, 1, 0},
        {"a line that holds only a corner", 0, kForward + kLeft, 1, 0},
    };
    for (const auto& [what, from, direction, distance, index] : cases) {
        EXPECT_EQ(IndexOf(Board().GetTile(Tile(from), direction, distance)), index) << what;
    }
}

TEST_F(GeometryTest, ListsTilesAlongLines) {
    // A line leaves out its starting tile and includes its end, but a distance of 0 gives the
    // start alone.
    EXPECT_THAT(Indices(Board().GetTiles(Tile(67), kForward, 3)), ElementsAre(76));
    EXPECT_THAT(Indices(Board().GetTiles(Tile(67), kForward, 0)), ElementsAre(67));
    EXPECT_THAT(Indices(Board().GetTiles(78, 6)), ElementsAre(69, 60, 51, 42, 33, 24, 15, 6));
    // Only corner 72 lies ahead of 63, so the list is empty and does not fall back to the start.
    // The cross and diagonal lists below drop corner 0 in the same way.
    EXPECT_THAT(Board().GetTilesUsingDirection(On(63), kForward, 3), IsEmpty());
    EXPECT_THAT(Indices(Board().GetCrossTiles(On(1), 2)), ElementsAre(10, 19, 2, 3));
    EXPECT_THAT(Indices(Board().GetDiagonalTiles(On(10), 2)), ElementsAre(20, 30, 18, 2));
}

TEST_F(GeometryTest, CountsStepsAndKnowsItsRegions) {
    EXPECT_EQ(Board().GetDistanceBetweenTiles(Tile(20), Tile(24)), 4);
    EXPECT_EQ(Board().GetDistanceBetweenTiles(Tile(1), Tile(21)), 2);
    // Tile 12 is one row and two columns away from tile 1 and counts as 1.
    EXPECT_EQ(Board().GetDistanceBetweenTiles(Tile(1), Tile(12)), 1);

    using enum ArenaSection;
    const std::pair<int, ArenaSection> sections[] = {
        {40, Center},     {76, CenterTop},  {4, CenterBack},    {36, CenterLeft},  {44, CenterRight},
        {60, OneQudrant}, {56, TwoQudrant}, {20, ThreeQudrant}, {24, FourQudrant},
    };
    for (const auto& [index, section] : sections) EXPECT_EQ(Tile(index)->arenaSection, section) << index;
    // The order matters: forward, back, left, right, then forward-left, forward-right, back-left,
    // back-right. The pit monster's test counts on slots 0 and 5.
    EXPECT_THAT(Indices({Tile(40)->adjecentTiles.begin(), Tile(40)->adjecentTiles.end()}),
                ElementsAre(49, 31, 39, 41, 48, 50, 30, 32));
}

TEST_F(GeometryTest, WallsAndTheEdgeStopAStepButPitsDoNot) {
    // A wall stands between 22 and 31.
    const struct {
        const char* what;
        int from;
        Vector3 direction;
        bool isAllowed;
    } cases[] = {
        {"into the wall", 22, kForward, false},
        {"from its other side", 31, kBack, false},
        {"along it", 22, kRight, true},
        {"a tile short of it", 13, kForward, true},
        {"diagonally through its end", 22, kForward + kRight, false},
        {"diagonally past its end, from beside it", 21, kForward + kRight, false},
        {"over the edge", 4, kBack, false},
        {"into a corner", 1, kLeft, false},
        {"into a pit", 5, kForward, true},
    };
    for (const auto& [what, from, direction, isAllowed] : cases) {
        EXPECT_EQ(Board().IsCanMoveNextTile(On(from), direction), isAllowed) << what;
    }
}

TEST_F(GeometryTest, ARayCountsOnlyItsNearestHit) {
    const Ref<SceneObject> crate = Build(R"({"layer": "Wall", "components": {"BoxCollider": {"size": 0.2}}})");
    // The crate is 0.5 ahead and the map's wall 1.1 ahead, both within the reach of 2. The crate
    // is on the masked layer but does not satisfy the last argument, and the ray does not look
    // past it to the wall. With that argument empty, any hit counts.
    crate->SetPosition(On(22) + kForward * 0.5F);
    EXPECT_FALSE(RayController(On(22), kForward, 2, LayerMask::Of({"Wall"}), {"Wall"}).Raycast());
    RayController anything(On(22), kForward, 2, LayerMask::Of({"Wall"}), {});
    EXPECT_TRUE(anything.Raycast());
    EXPECT_EQ(anything.GetHitedSceneObject(), crate);
}

TEST_F(GeometryTest, AWallBlocksWithinFifteenDegrees) {
    const Ref<WallBlockPoint> wall =
        Build(R"({"components": {"WallBlockPoint": {"blockDirections": ["Forward"]}}})")->Get<WallBlockPoint>();
    Step();
    // The limit is inclusive, so exactly 15 degrees off a listed direction is still blocked.
    EXPECT_TRUE(wall->IsBlock(AngleAxis(15, kUp) * kForward));
    EXPECT_FALSE(wall->IsBlock(AngleAxis(16, kUp) * kForward));
}

TEST_F(GeometryTest, AFaultyPlanIsReported) {
    BoardPlan plan;
    const Ref<SceneObject> parent = SceneObject::Create("Board");
    // The size is checked before the characters: lines of 16 are reported as a wrong size even
    // though every character is unknown as well. Only at the full 17 by 17 is the '?' itself
    // reported.
    plan.lines.assign(17, std::string(16, '?'));
    EXPECT_THAT([&] { plan.Build(parent, 2); }, testing::ThrowsMessage<ContentError>(testing::HasSubstr("17 lines")));
    plan.lines.assign(17, std::string(17, '?'));
    EXPECT_THAT([&] { plan.Build(parent, 2); }, testing::ThrowsMessage<ContentError>(testing::HasSubstr("'?'")));
}

}  // namespace
