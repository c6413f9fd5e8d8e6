// Run these after changing a map: they hold it against the tables that the rules and the server rely on.
#include <gmock/gmock.h>

#include <algorithm>
#include <set>

#include "BoardTest.h"
#include "arena/Seats.h"
#include "arena/Walls.h"
#include "arena/camera/CameraMovement.h"
#include "engine/content/Content.h"
#include "engine/graphics/Camera.h"
#include "engine/physics/Physics.h"
#include "wire/MapTiles.h"

using testing::ElementsAre;
using testing::UnorderedElementsAreArray;

namespace {

constexpr int kTiles = Zarn_ArenaSetter::kTileCount;
// The distance between neighbouring tile centres. Nine tiles therefore reach 4.5 * 2.2 = 9.9 to
// each side of the origin.
constexpr float kPitch = 2.2F;

using Symmetry = Vector3 (*)(const Vector3&);
// Each takes seat 1 to seat 2, 3 or 4.
constexpr Symmetry kQuarterTurn = [](const Vector3& p) { return Vector3(p.z, p.y, -p.x); };
constexpr Symmetry kHalfTurn = [](const Vector3& p) { return Vector3(-p.x, p.y, -p.z); };
// Seat 1's tile 13, at x = 0 and z = -6.6, goes to x = -6.6 and z = 0, which is seat 2's tile 37.
// The quarter turn sends it to the same place, but the mirror swaps a seat's left and right and
// the turn does not.
constexpr Symmetry kDiagonalMirror = [](const Vector3& p) { return Vector3(p.z, p.y, p.x); };

// Loads no map itself. The helpers read the current board, so a test or derived fixture must call
// Load before using them.
class MapTest : public BoardTest {
protected:
    // The indices come out in rising order, so callers may compare the list by position as well as
    // by content.
    static std::vector<int> TilesOfType(TileType type) {
        std::vector<int> indices;
        for (int index = 0; index < kTiles; ++index) {
            if (Tile(index)->tileType == type) indices.push_back(index);
        }
        return indices;
    }

    static bool IsGround(int index) {
        return Tile(index)->tileType != TileType::none && Tile(index)->tileType != TileType::pits;
    }

    // The radius is small beside the half pitch of 1.1, so a probe finds what covers this point
    // and not what stands at the next seam.
    static std::vector<Ref<Collider>> At(const Vector3& point, std::string_view layer) {
        return Physics::OverlapSphere(point, 0.05F, LayerMask::Of({layer}));
    }

    // Every point where tiles meet.
    static std::vector<Vector3> Seams() {
        // Counts in half pitches: -8 to 8 gives 17 values each way, and pairs of even numbers are
        // the 81 tile centres, which are skipped. That leaves 289 - 81 = 208 points: the middles
        // of shared edges, with one odd number, and the corners where four tiles meet, with two.
        std::vector<Vector3> seams;
        for (int x = -8; x <= 8; ++x) {
            for (int z = -8; z <= 8; ++z) {
                if (x % 2 != 0 || z % 2 != 0) seams.push_back(WithY(Vector3(x, 0, z) * (kPitch / 2), kStandingHeight));
            }
        }
        return seams;
    }

    static void ExpectBarriersSymmetric(Symmetry image) {
        for (const Vector3& seam : Seams()) {
            for (const char* layer : {"Wall", "Obstacle"}) {
                // Compares how many colliders there are, not which. The images keep y, so both
                // probes are at the same height.
                EXPECT_EQ(At(seam, layer).size(), At(image(seam), layer).size()) << seam.x << ", " << seam.z;
            }
        }
    }
};

class EveryMapTest : public MapTest, public testing::WithParamInterface<MapType> {
protected:
    EveryMapTest() { Load(GetParam()); }
};

// The prefix is left empty and the map's enum name becomes the suffix, so a failing test names its
// map.
INSTANTIATE_TEST_SUITE_P(, EveryMapTest,
                         testing::Values(MapType::TwinCity, MapType::Rome, MapType::Ruhrgebiet, MapType::Tokyo),
                         [](const auto& map) { return EnumName(map.param); });

TEST_P(EveryMapTest, AgreesWithTheTables) {
    EXPECT_THAT(TilesOfType(TileType::none), ElementsAre(0, 8, 72, 80));
    EXPECT_THAT(TilesOfType(TileType::vpSpace), UnorderedElementsAreArray(*MapTiles::CoinTiles(GetParam())));

    // Missiles aim at all of the ground, and at TwinCity's shafts.
    std::vector<int> targets;
    for (int index = 0; index < kTiles; ++index) {
        if (IsGround(index) || Tile(index)->pitMonster) targets.push_back(index);
        // Probes for a Pit collider 0.6 above the tile's point. It must be there on tiles of type
        // pits and on no others, so the type that the rules read and the collider that swallows a
        // robot stay in step.
        const bool swallows = !At(On(index) + kUp * 0.6F, "Pit").empty();
        EXPECT_EQ(swallows, Tile(index)->tileType == TileType::pits) << index;
    }
    // Compared element by element, so the table has to be in rising order too.
    EXPECT_EQ(targets, MapTiles::ArmageddonTargets(1, GetParam()));
}

TEST_P(EveryMapTest, EachSeatHasThreeMarkedStartTilesOnItsSide) {
    std::vector<int> all;
    for (int seat = 1; seat <= 4; ++seat) {
        const std::vector<int> starts = Board().playerStartTileIdxData->GetTileIdxData(seat);
        EXPECT_EQ(starts.size(), 3);
        const Vector3 ahead = Euler(0, SeatYaw(seat), 0) * kForward;
        for (const int index : starts) {
            // The dot product is the tile's distance from the centre along the seat's view. Below
            // -4.4 means more than two rows behind the centre, so tiles at -6.6 and -8.8 pass.
            EXPECT_LT(glm::dot(Tile(index)->Position(), ahead), -2 * kPitch) << index;
            EXPECT_LT(Angle(Tile(index)->sceneObject->Forward(), ahead), 1) << index;
            all.push_back(index);
        }
    }
    // Matching the joined list also rules out a start tile shared by two seats, as the repeated
    // index would have no partner.
    EXPECT_THAT(TilesOfType(TileType::startingSpace), UnorderedElementsAreArray(all));
}

TEST_P(EveryMapTest, LooksTheSameFromEverySeat) {
    // Rome's coin tiles are left out: the table that fixes them has no quarter-turn symmetry.
    const bool isRome = GetParam() == MapType::Rome;
    const auto kind = [&](Ref<Zarn_Tile> tile) {
        return isRome && tile->tileType == TileType::vpSpace ? TileType::normal : tile->tileType;
    };
    // Two symmetries tie all four seats together: the half turn pairs 1 with 3 and 2 with 4, and
    // the other one takes 1 to 2.
    for (const Symmetry image : {kHalfTurn, isRome ? kQuarterTurn : kDiagonalMirror}) {
        for (int index = 0; index < kTiles; ++index) {
            EXPECT_EQ(kind(Tile(index)), kind(Board().GetTile(image(On(index))))) << index;
        }
        ExpectBarriersSymmetric(image);
    }
}

TEST_P(EveryMapTest, AllGroundCanBeReachedUnhurt) {
    // A flood fill from the centre tile: open holds tiles whose neighbours are still to be tried,
    // reached holds each tile found so far.
    std::vector<int> open{40};
    std::set<int> reached{40};
    while (!open.empty()) {
        const Vector3 here = On(open.back());
        open.pop_back();
        for (const Vector3& direction : {kForward, kBack, kLeft, kRight}) {
            if (!Board().IsCanMoveNextTile(here, direction)) continue;
            // The path must also avoid obstacles, which are looked for at the seam half a pitch
            // ahead, between the two tiles.
            if (!At(here + direction * (kPitch / 2), "Obstacle").empty()) continue;
            const int next = IndexOf(Board().GetTile(here, direction, 1));
            // Pits do not stop a step, so without the ground check the fill would walk across
            // them. The insert succeeds once for each tile, which keeps a tile from being opened
            // twice and makes the loop end.
            if (IsGround(next) && reached.insert(next).second) open.push_back(next);
        }
    }
    for (int index = 0; index < kTiles; ++index) EXPECT_EQ(reached.contains(index), IsGround(index)) << index;
}

// A robot remembers only one wall that it has bounced off; a second one at the same corner would bounce it back again.
TEST_P(EveryMapTest, HasWallsAndNoTwoOfThemTouch) {
    EXPECT_FALSE(Scenes::FindAll<WallBlockPoint>().empty());
    for (const Vector3& seam : Seams()) EXPECT_LE(At(seam, "Wall").size(), 1) << seam.x << ", " << seam.z;
}

TEST_F(MapTest, TwinCitysMonstersLiveInTheSuddenDeathPits) {
    Load(MapType::TwinCity);
    std::vector<int> pits;
    // Values 6 to 11 lead to the six pits in rising order, 6 giving tile 14. A value with no tile,
    // such as -1, gives an empty list, on which at(0) would throw.
    for (int value = 6; value < 12; ++value) {
        const Ref<Zarn_Tile> pit = Board().GetSuddenDeathTile(value).at(0);
        pits.push_back(IndexOf(pit));
        EXPECT_TRUE(pit->pitMonster);
        for (const Ref<Zarn_Tile>& neighbour : pit->adjecentTiles) {
            const Vector3 from = On(IndexOf(neighbour));
            // No wall may stand between a pit and a neighbour, diagonal ones included. The
            // direction is passed at full length, 2.2 or about 3.1, not as a unit vector.
            EXPECT_TRUE(Board().IsCanMoveNextTile(from, On(IndexOf(pit)) - from)) << IndexOf(neighbour);
        }
    }
    EXPECT_THAT(pits, ElementsAre(14, 20, 34, 46, 60, 66));
    EXPECT_EQ(pits, TilesOfType(TileType::pits));
    EXPECT_TRUE(Board().GetSuddenDeathTile(-1).empty());
}

TEST_F(MapTest, RomeHasALaunchPointOutsideEachLane) {
    Load(MapType::Rome);
    const std::vector<Ref<SceneObject>> points = Scenes::FindAllTagged("Ballista");
    ASSERT_EQ(points.size(), 13);
    for (const Ref<SceneObject>& point : points) {
        const int lane = std::stoi(point->name);
        // Lanes 0 to 6 are rows 1 to 7, entered from column 0: lane 3 starts at 9 * 4 = 36. Lanes
        // 7 to 12 are columns 1 to 6, entered from row 8: lane 7 starts at 66 + 7 = 73. Each point
        // must be named for its lane, since stoi throws on a name that does not begin with a
        // number.
        const int firstTile = lane < 7 ? 9 * (lane + 1) : 66 + lane;
        const Vector3 inward = WithY(Tile(firstTile)->Position() - point->Position(), 0);
        EXPECT_LT(Angle(inward, lane < 7 ? kRight : kBack), 0.1F) << lane;
    }
}

TEST_F(MapTest, RomeLeavesRoomForTheTutorial) {
    Load(MapType::Rome);
    for (const auto& [seat, index] : {std::pair{1, 13}, {2, 37}, {4, 43}}) {
        EXPECT_EQ(Board().playerStartTileIdxData->GetTileIdxData(seat).at(2), index);
    }
    // The first two lines run along column 4 and row 4; the last two are single diagonal steps
    // from 49.
    for (const auto& [from, to] : {std::pair{13, 58}, {37, 43}, {49, 39}, {49, 41}}) {
        const Ray line{On(from), On(to) - On(from)};
        EXPECT_FALSE(Physics::Raycast(line, Length(line.direction), LayerMask::Of({"Wall", "Obstacle", "Pit"})))
            << from;
    }
}

TEST_F(MapTest, RuhrgebietsVoltageSpacesAndCollapsingTilesAreWhereTheRulesLook) {
    Load(MapType::Ruhrgebiet);
    EXPECT_THAT(TilesOfType(TileType::voltageSpace), ElementsAre(21, 23, 29, 33, 47, 51, 57, 59));

    std::vector<int> listed(Zarn_ArenaSetter::fallTileIdx1.begin(), Zarn_ArenaSetter::fallTileIdx1.end());
    listed.insert(listed.end(), Zarn_ArenaSetter::fallTileIdx2.begin(), Zarn_ArenaSetter::fallTileIdx2.end());
    std::vector<int> collapsing;
    for (int index = 0; index < kTiles; ++index) {
        // A tile that can collapse is known by its animator. Each is counted once, so the two
        // lists may not share an index.
        if (Tile(index)->animator) collapsing.push_back(index);
    }
    EXPECT_THAT(collapsing, UnorderedElementsAreArray(listed));
}

TEST_F(MapTest, TokyosWallsSinkInFairPatternsAndComeBack) {
    Load(MapType::Tokyo);
    // Besides listing the sunken walls, this checks that each wall's collider agrees with
    // isShowing both at standing height and one unit above. The numbers come out rising, so each
    // pattern must list its walls in rising order.
    const auto sunkenWalls = [] {
        std::vector<int> numbers;
        for (int number = 0; const Ref<TokyoHologramWall>& wall : Board().tokyoHologramWalls) {
            const Vector3 foot = WithY(wall->sceneObject->Position(), kStandingHeight);
            EXPECT_EQ(At(foot, "Wall").empty(), !wall->isShowing) << "steps, " << number;
            EXPECT_EQ(At(foot + kUp, "Wall").empty(), !wall->isShowing) << "shots, " << number;
            if (!wall->isShowing) numbers.push_back(number);
            ++number;
        }
        return numbers;
    };
    const auto& patterns = Board().tokyoHologramWallDisappearPartterns;
    // Runs one turn more than there are patterns, to show that the last is followed by the first
    // again.
    for (std::size_t turn = 0; turn <= patterns.size(); ++turn) {
        Board().DisappearWalls();
        Step(100);
        EXPECT_EQ(sunkenWalls(), patterns[turn % patterns.size()]->disappearWallNumbers);
        for (const Symmetry image : {kHalfTurn, kDiagonalMirror}) ExpectBarriersSymmetric(image);

        Board().AppearAllWalls();
        Step(10);
        // Asked again 10 frames into the rise, the walls must still come all the way up.
        Board().AppearAllWalls();
        Step(100);
        EXPECT_TRUE(sunkenWalls().empty());
    }
    // Checked after all the cycles, so that any error added by each sinking and rising would show.
    for (const auto& wall : Board().tokyoHologramWalls) EXPECT_NEAR(wall->sceneObject->Position().y, 2.2F, 0.001F);
}

TEST_F(MapTest, TheOpeningAndTopViewsShowTheWholeBoardBelowTheHud) {
    const Ref<CameraMovement> rig =
        Content::Load<Template>("templates/Arena/CameraRig")->Instantiate()->Get<CameraMovement>();
    const auto expectBoardInView = [&] {
        // Two opposite corners at the board's outer edge, 9.9 from the centre. As fractions of the
        // screen, x must lie between 0.18 and 0.82 and y between 0.05 and 0.91.
        for (const Vector3& corner : {Vector3(9.9F, 2.2F, 9.9F), Vector3(-9.9F, 2.2F, -9.9F)}) {
            const Vector2 seen = Vector2(rig->cam->WorldToScreen(corner)) / Application::ScreenSize();
            EXPECT_NEAR(seen.x, 0.5F, 0.32F);
            EXPECT_NEAR(seen.y, 0.48F, 0.43F);
        }
    };
    // The first view is the pose that the template gives the camera; the second is set by hand,
    // looking straight down from 33 units up.
    expectBoardInView();
    rig->cam->sceneObject->SetPosition({0, 33, 0});
    rig->cam->sceneObject->SetRotation(Euler(90, 0, 0));
    expectBoardInView();
}

}  // namespace
