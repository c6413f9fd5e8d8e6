/*
 * Holds the server's settings against the JSON tables and scenes under kContent, so that a change
 * made on one side alone fails here. The expected values are read from those files by each
 * comparison, while the settings side comes from the fixture's own member; the server itself is
 * not started. The last test loads the same settings file again, with one override at a time.
 */
#include <fstream>
#include <nlohmann/json.hpp>

#include "ServerTest.h"

namespace {

using Json = nlohmann::json;
using SettingsTest = ServerTest;

Json ReadContent(const std::string& file) {
    return Json::parse(std::ifstream(kContent / file));
}

// Keeps repeated IDs and the order of sheets and rows, since the achievements are compared in
// order.
Ints IdsInTables(const std::vector<std::string>& tables) {
    Ints ids;
    for (const std::string& name : tables) {
        const Json table = ReadContent("tables/" + name + ".json");
        for (const Json& sheet : table.at("sheets")) {
            for (const Json& row : sheet.at("list")) ids.push_back(row.at("ID"));
        }
    }
    return ids;
}

template <class List>
Ints IdsOf(const List& list) {
    Ints ids;
    for (const auto& each : list) ids.push_back(each.id);
    return ids;
}

TEST_F(SettingsTest, ListTheProductsAndAchievementsOfTheClientsTables) {
    EXPECT_THAT(IdsOf(settings.products),
                testing::UnorderedElementsAreArray(IdsInTables({"Battery", "Gold", "RobotSkin", "Emoticon"})));
    EXPECT_EQ(IdsOf(settings.achievements), IdsInTables({"Achievement"}));
    EXPECT_THAT(settings.startingItems, testing::IsSubsetOf(IdsOf(settings.products)));
}

TEST_F(SettingsTest, AgreeWithTheMaps) {
    int map = 0;
    for (const std::string name : {"TwinCity", "Rome", "Ruhrgebiet", "Tokyo"}) {
        // The names have to stand in the order of MapType, as the running number is cast to it.
        const Json board = ReadContent("scenes/" + name + ".json")["children"][0]["components"]["Zarn_ArenaSetter"];
        const MapLayout& layout = settings.maps.at(static_cast<MapType>(map++));
        for (int tile : layout.itemTiles) {
            const std::string line = board.at("plan").at("lines").at(2 * (8 - tile / 9));
            EXPECT_EQ(line.at(2 * (tile % 9)), '.') << name << ", tile " << tile;
        }
        for (int seat = 0; seat < kSeatCount; ++seat) {
            const Ints inScene = board.at("playerStartTileIdxData").at("player" + std::to_string(seat + 1));
            EXPECT_THAT(layout.startTiles.front().seats[seat], testing::UnorderedElementsAreArray(inScene)) << name;
        }
    }
}

TEST_F(SettingsTest, TakeOverridesAndRefuseMistakes) {
    const auto load = [](const char* change) { return Settings::Load(kContent / Settings::kFile, {change}); };
    EXPECT_EQ(load("waits.matching=0.5").waits.matching, Seconds(0.5));
    EXPECT_THAT(load(R"(match.mapsInPlay=["Rome"])").mapsInPlay, ElementsAre(MapType::Rome));
    // Among them, "waits.tick" has no value, and 81 is one past the last tile of a 9 by 9 board.
    for (const char* mistake : {"waits.nap=1", "waits.tick", "waits.tick=soon", "batteries.chargeSeconds=0",
                                "match.mapsInPlay=[]", "achievements.daily.1.id=7", "match.maps.Rome.itemTiles=[81]"}) {
        EXPECT_THROW(load(mistake), std::runtime_error) << mistake;
    }
}

}  // namespace
