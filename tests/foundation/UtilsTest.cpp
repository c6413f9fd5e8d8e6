/*
 * Pins down the shared helper functions at the edges of their ranges: directions, number texts,
 * count labels, product IDs, tiles and searches through scene objects. Most tests are tables of
 * input and expected result, with neighbouring values on both sides of a limit. The pure functions
 * run without the game; the search and the bot names use its fixture.
 */
#include "foundation/util/Zarn_Utils.h"
#include "game/GameTest.h"
#include "wire/MapTiles.h"

namespace {

using UtilsTest = GameTest;
using namespace Zarn_Utils;

TEST(Utils, DirectionsBecomeBoardSteps) {
    // Steps lie 45 degrees apart with a tolerance of ten degrees: 9.9 still counts as 0, while
    // 10.1 and 25 fall between two directions and give no step.
    const std::pair<float, Util::TileDir> cases[] = {
        {0, {1, 0}},    {9.9F, {1, 0}}, {10.1F, {0, 0}}, {25, {0, 0}},   {45, {1, 1}},   {90, {0, 1}},
        {135, {-1, 1}}, {180, {-1, 0}}, {225, {-1, -1}}, {270, {0, -1}}, {315, {1, -1}},
    };
    // The factor of 3 shows that only the direction matters, not the length.
    for (const auto& [yaw, step] : cases)
        EXPECT_EQ(Util::ConvertWorldDirToTileDir(Euler(0, yaw, 0) * kForward * 3.0F), step) << yaw;
    // The zero vector passes even opposite checks, so callers must rule it out themselves.
    EXPECT_TRUE(IsForward(kZero) && IsBackLeft(kZero));
}

TEST(Utils, DirectionTexts) {
    // Brackets and spaces are optional, and a fourth number is ignored.
    for (const char* text : {"(1.0, 0.0, -1.5)", "1.0,0.0,-1.5", "( 1 , 0 , -1.5 , 9)"}) {
        EXPECT_EQ(StringToVector3(text), Vector3(1, 0, -1.5F)) << text;
    }
    // An opening bracket without its partner is refused, as are nan and 1e99, which is too large
    // for a float.
    for (const char* text : {"", "()", "(1, 2)", "(1, 2, x)", "(nan, 0, 0)", "(1e99, 0, 0)", "(1, 2, 3"}) {
        EXPECT_THROW(StringToVector3(text), FrameError) << text;
    }
}

TEST(Utils, CountLabels) {
    // Letters start at 100000, and each stands for five more digits: 1234567 / 100000 gives
    // 12.34567a, and 3e10 gives 3b. Trailing zeros are dropped.
    const std::pair<double, const char*> cases[] = {
        {0, "0"},         {99999, "99999"},       {100000, "1a"}, {123456, "1.23456a"},
        {250000, "2.5a"}, {1234567, "12.34567a"}, {3e10, "3b"},
    };
    for (const auto& [count, label] : cases) EXPECT_EQ(GetGoldCountLabel(count), label);
}

TEST(Utils, ProductKinds) {
    using Kind = EShopPurchase;
    // Empty braces mean no kind. Ranges start at 1 past the round million; 4000000 still belongs
    // to the batteries, but 9000000 belongs to nothing.
    const std::pair<int, Kind> cases[] = {
        {3000000, {}},
        {3000001, Kind::Battery},
        {4000000, Kind::Battery},
        {4000001, Kind::Diamond},
        {6000000, Kind::Skin},
        {6000001, {}},
        {7000001, Kind::Gold},
        {8000001, Kind::Package},
        {8999999, Kind::Package},
        {9000000, {}},
        {9000001, Kind::Emoticon},
    };
    for (const auto& [id, kind] : cases) EXPECT_EQ(GetEShopPurchaseWithId(id), kind) << id;
}

TEST(Utils, ArmageddonSparesWhatIsNoFloor) {
    const std::tuple<MapType, int, std::size_t> cases[] = {
        {MapType::TwinCity, 1, 4},     {MapType::Tokyo, 20, 4},       {MapType::Rome, 1, 36},
        {MapType::Ruhrgebiet, 10, 20}, {MapType::Ruhrgebiet, 11, 32}, {MapType::Ruhrgebiet, 13, 32},
        {MapType::Ruhrgebiet, 14, 55},
    };
    for (const auto& [map, round, spared] : cases) {
        std::set<int> struck;
        // Tiles are drawn at random, so there must be enough draws to hit every permitted tile;
        // the exact count below depends on it.
        for (int i = 0; i < 2000; ++i) struck.insert(GetAmargeddonTile(round, map));
        EXPECT_EQ(struck.size(), MapTiles::kTileCount - spared);
        for (const int tile : GetAmargeddonExceptionTile(round, map)) EXPECT_FALSE(struck.contains(tile));
    }
}

TEST_F(UtilsTest, SearchesUpAndDown) {
    const Ref<SceneObject> top = Build(R"({"components": {"Poolable": {}}, "children": [
        {"name": "Hidden", "active": false, "components": {"Poolable": {}}},
        {"name": "Middle", "children": [{"name": "Leaf", "components": {"Poolable": {}}}]}]})");
    const Ref<SceneObject> leaf = top->Child("Middle/Leaf");
    EXPECT_EQ(Util::FindChild<Poolable>(top, {}, true), top->Get<Poolable>());
    EXPECT_EQ(Util::FindChild<Poolable>(top, "Leaf", true), leaf->Get<Poolable>());
    // Without the last argument only direct children are searched, so Leaf is out of reach. The
    // deep search skips inactive objects, yet the shallow one on the next line finds Hidden.
    EXPECT_FALSE(Util::FindChild<Poolable>(top, "Leaf") || Util::FindChild(top, "Hidden", true));
    EXPECT_TRUE(Util::FindChild<Poolable>(top, "Hidden"));
    // The direct parent, Middle, has no Poolable. Only the search with the last argument climbs on
    // to the top.
    EXPECT_FALSE(Util::FindParent<Poolable>(leaf));
    EXPECT_EQ(Util::FindParent<Poolable>(leaf, {}, true), top->Get<Poolable>());
    EXPECT_FALSE(Util::FindChild(nullptr, "Leaf", true));
}

TEST_F(UtilsTest, EveryRobotHasBotNames) {
    for (const RobotType type : kRobotTypes) EXPECT_NE(GetRandomKillbotName(type), "");
}

}  // namespace
