/*
 * Turns a JSON file into a checked Settings value. Load parses the file, applies the overrides to
 * the parsed tree and only then reads it, so an overridden value passes the same checks as one
 * from the file. The first mistake stops the load with an exception, to which Load adds the file's
 * path. Several readers fill their structs by position, so the order of their values must follow
 * the order of the members in the header.
 */
#include "server/core/Settings.h"

#include <fmt/core.h>

#include <algorithm>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <span>

#include "wire/ItemIds.h"
#include "wire/MapTiles.h"

namespace server {
namespace {

using Json = nlohmann::json;
using Names = std::span<const std::string_view>;

// Each in the order of its enumeration.
constexpr std::string_view kMapNames[] = {"TwinCity", "Rome", "Ruhrgebiet", "Tokyo"};
constexpr std::string_view kCurrencyNames[] = {"None", "Gold", "Diamond"};
// clang-format off
constexpr std::string_view kCounterNames[kCounterCount] = {
    "GamePlay", "KillCount", "VictoryCoin", "Dead", "AttackTry", "AttackSuccess", "VictoryCount", "BuySkin",
    "AllEnemyKillOneGame", "PeaceWin", "NoDeathWin", "AllEnemyKillWin", "TaticModule", "AttackModule", "MoveModule",
    "AllModule", "AllEnemyAttack", "AllEnemyKill", "RapidAttack", "Bombing", "Saw", "Hologram", "Dodge", "Teleport",
    "Shield", "Bomb", "Hacking", "Timebomb", "Anchor", "Emp", "EarnGold"};
// clang-format on

void Require(bool holds, std::string_view mistake) {
    // The text is an argument, so callers format it even when the check holds.
    if (!holds) throw std::runtime_error(std::string(mistake));
}

// The position in the table becomes the enumerator: "Rome", second in kMapNames, gives the value
// 1. A table must therefore name the enumerators from 0 on without a gap, and a new enumerator
// needs its name at the same place.
template <class E>
E Named(const std::string& name, Names names) {
    const auto found = std::find(names.begin(), names.end(), name);
    Require(found != names.end(), fmt::format("unknown name \"{}\"", name));
    return static_cast<E>(found - names.begin());
}

// A missing key throws in at(). A fraction, a text and even 2.0 are refused, as none of them is
// stored as an integer. The upper bound is tested on the JSON value, before the conversion to int
// could cut a larger number down.
int Number(const Json& object, const char* key, int least = 0) {
    const Json& value = object.at(key);
    Require(value.is_number_integer() && value >= least && value <= std::numeric_limits<int>::max(),
            fmt::format("\"{}\" must be a whole number from {} on", key, least));
    return value;
}

// Only an absent key takes the fallback. A key that is there with a bad value, null included,
// still throws.
int OptionalNumber(const Json& object, const char* key, int fallback) {
    return object.contains(key) ? Number(object, key) : fallback;
}

std::vector<int> Tiles(const Json& list) {
    std::vector<int> tiles = list;
    Require(!tiles.empty(), "a list of tiles is empty");
    // Tile 0 is refused as well, so the valid tiles run from 1 to kTileCount - 1.
    for (int tile : tiles) Require(tile > 0 && tile < MapTiles::kTileCount, fmt::format("there is no tile {}", tile));
    return tiles;
}

Amounts ReadAmounts(const Json& json) {
    // An amount that is left out counts as 0, so a reward need name only what it gives.
    return {OptionalNumber(json, "gold", 0), OptionalNumber(json, "diamond", 0), OptionalNumber(json, "battery", 0)};
}

Settings::Waits ReadWaits(const Json& json) {
    // Whole numbers and fractions are both taken, so a wait may be 0.5 seconds.
    const auto wait = [&](const char* key) { return Seconds(json.at(key).get<double>()); };
    return {wait("matching"), wait("tick"),    wait("placement"),  wait("orders"),
            wait("stall"),    wait("abandon"), wait("invitation"), wait("roomStart")};
}

Settings::Batteries ReadBatteries(const Json& json) {
    // chargeSeconds must be at least 1, while the other numbers here may be 0.
    return {Number(json, "full"),          Number(json, "chargeSeconds", 1),  Number(json, "adsPerDay"),
            Number(json, "adWaitSeconds"), json.at("hasPackage").get<bool>(), Number(json, "packageBenefit")};
}

Settings::Rewards ReadRewards(const Json& json) {
    return {Number(json, "goldPerCoin"), Number(json, "goldPerKill"), Number(json, "winGold"),
            Number(json, "lossGold"),    Number(json, "winExp"),      Number(json, "lossExp")};
}

void ReadProducts(const Json& rows, EShopPurchase kind, std::vector<Product>& products) {
    for (const Json& row : rows) {
        const auto currency = Named<EAssetsType>(row.at("currency"), kCurrencyNames);
        // Each ID becomes a product of its own: a row with three IDs adds three products that
        // share currency, price and count. The list is appended to, so the four shop sections end
        // up in one list, told apart by kind.
        for (int id : row.at("ids")) {
            products.push_back({id, kind, currency, Number(row, "price"), OptionalNumber(row, "count", 1)});
        }
    }
}

// The client finds an achievement by its place in a list, so the IDs must be complete and in order.
void ReadAchievements(const Json& rows, int firstId, int count, std::vector<Achievement>& achievements) {
    Require(std::ssize(rows) == count, fmt::format("there must be {} achievements from {} on", count, firstId));
    int id = firstId;
    for (const Json& row : rows) {
        // With firstId n the rows must carry n, n + 1 and so on. The length was checked before, so
        // a gap, a swap or a repeated ID is caught here at the first row that is out of step.
        Require(Number(row, "id") == id, fmt::format("achievement {} is not in its place", id));
        // Whether the list holds the dailies is told by the first ID that the caller passes. A
        // condition of 0 is refused, since Number is given 1 as the least.
        achievements.push_back({id++, firstId == ItemId::kFirstDailyAchievement,
                                Named<Counter>(row.at("counter"), kCounterNames), Number(row, "condition", 1),
                                ReadAmounts(row.at("reward"))});
    }
}

MapLayout ReadLayout(const Json& json) {
    MapLayout layout{Tiles(json.at("itemTiles"))};
    for (const Json& row : json.at("startTiles")) {
        MapLayout::StartTiles& start = layout.startTiles.emplace_back();
        start.fromRound = Number(row, "fromRound", 1);
        // A row with fewer than kSeatCount seats throws in at(), and further seats are ignored.
        for (int seat = 0; seat < kSeatCount; ++seat) start.seats[seat] = Tiles(row.at("seats").at(seat));
    }
    Require(!layout.startTiles.empty(), "a map has no start tiles");
    return layout;
}

void ReadMatch(const Json& json, Settings& settings) {
    settings.seed = Number(json, "seed");
    settings.repairKitRounds = Number(json, "repairKitRounds", 1);
    settings.computerNames = json.at("computerNames");
    for (const Json& name : json.at("mapsInPlay")) settings.mapsInPlay.push_back(Named<MapType>(name, kMapNames));
    // Every map needs a layout, in play or not, so putting one in play takes no more than a change
    // to mapsInPlay.
    for (std::string_view mapName : kMapNames) {
        const std::string name(mapName);
        settings.maps[Named<MapType>(name, kMapNames)] = ReadLayout(json.at("maps").at(name));
    }
    Require(!settings.mapsInPlay.empty(), "no map is in play");
    // Match gives its seats names by index from 0 to kSeatCount - 1, so a shorter list would be
    // read past its end.
    Require(settings.computerNames.size() >= kSeatCount, "too few computer names");
}

Settings Read(const Json& json) {
    Settings settings;
    settings.waits = ReadWaits(json.at("waits"));
    settings.batteries = ReadBatteries(json.at("batteries"));
    settings.rewards = ReadRewards(json.at("rewards"));
    settings.startingGrant = ReadAmounts(json.at("newAccount"));
    // The same object was read for the balances just before; ReadAmounts looks up its own three
    // keys and passes over the items.
    settings.startingItems = json.at("newAccount").at("items").get<std::vector<int>>();
    settings.levels = json.at("levels").get<std::vector<int>>();
    Require(!settings.levels.empty(), "the level table is empty");

    const Json& shop = json.at("shop");
    ReadProducts(shop.at("batteries"), EShopPurchase::Battery, settings.products);
    ReadProducts(shop.at("gold"), EShopPurchase::Gold, settings.products);
    ReadProducts(shop.at("skins"), EShopPurchase::Skin, settings.products);
    ReadProducts(shop.at("emoticons"), EShopPurchase::Emoticon, settings.products);

    const Json& achievements = json.at("achievements");
    ReadAchievements(achievements.at("daily"), ItemId::kFirstDailyAchievement, ItemId::kDailyAchievementCount,
                     settings.achievements);
    ReadAchievements(achievements.at("normal"), ItemId::kFirstNormalAchievement, ItemId::kNormalAchievementCount,
                     settings.achievements);
    ReadMatch(json.at("match"), settings);
    return settings;
}

// For "waits.matching=0.5" the pointer is /waits/matching and the value 0.5. Only the first equals
// sign separates, so the value may contain others. The value is parsed as JSON, so a text must
// come with its quotation marks.
void Override(Json& json, const std::string& assignment) {
    const size_t equals = assignment.find('=');
    Require(equals != std::string::npos, fmt::format("\"{}\" is not of the form path=value", assignment));
    std::string path = "/" + assignment.substr(0, equals);
    std::replace(path.begin(), path.end(), '.', '/');
    const Json::json_pointer pointer(path);
    // Writing through a pointer would create a path that does not exist, and a misspelt setting
    // would then go unnoticed.
    Require(json.contains(pointer), fmt::format("there is no setting {}", assignment.substr(0, equals)));
    json[pointer] = Json::parse(assignment.substr(equals + 1));
}

}  // namespace

Settings Settings::Load(const std::filesystem::path& file, const std::vector<std::string>& overrides) {
    // The JSON library's exceptions derive from std::exception too, so syntax errors, missing keys
    // and failed checks leave here as the same type.
    try {
        std::ifstream stream(file);
        Require(stream.is_open(), "cannot be opened");
        Json json = Json::parse(stream);
        for (const std::string& assignment : overrides) Override(json, assignment);
        return Read(json);
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
    }
}

}  // namespace server
