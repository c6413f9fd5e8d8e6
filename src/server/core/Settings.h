// Everything that the server can be tuned by. content/server/settings.json holds the values and says what they mean.
#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "server/core/Clock.h"
#include "wire/GameTypes.h"

namespace server {

using Counter = ENormalConditionType;

constexpr int kSeatCount = 4;
constexpr int kCounterCount = static_cast<int>(Counter::EarnGold) + 1;

struct Amounts {
    int gold = 0;
    int diamond = 0;
    int battery = 0;
};

struct Product {
    int id = 0;
    EShopPurchase kind{};
    // None for what cannot be bought.
    EAssetsType currency{};
    int price = 0;
    int count = 1;
};

struct Achievement {
    int id = 0;
    bool isDaily = false;
    Counter counter{};
    int condition = 0;
    Amounts reward;
};

struct MapLayout {
    struct StartTiles {
        int fromRound = 1;
        std::array<std::vector<int>, kSeatCount> seats;
    };

    // Ground that stands for the whole match, where repair kits and module boxes may appear.
    std::vector<int> itemTiles;
    // By rising round.
    std::vector<StartTiles> startTiles;
};

struct Settings {
    // Within the content folder.
    static constexpr const char* kFile = "server/settings.json";

    // Each override is "path=value", such as "waits.matching=0.5". Throws std::runtime_error that names the mistake.
    static Settings Load(const std::filesystem::path& file, const std::vector<std::string>& overrides = {});

    struct Waits {
        Seconds matching{};
        Seconds tick{};
        Seconds placement{};
        Seconds orders{};
        Seconds stall{};
        Seconds abandon{};
        Seconds invitation{};
        Seconds roomStart{};
    } waits;

    struct Batteries {
        int full = 0;
        int chargeSeconds = 0;
        int adsPerDay = 0;
        int adWaitSeconds = 0;
        bool hasPackage = false;
        int packageBenefit = 0;
    } batteries;

    struct Rewards {
        int goldPerCoin = 0;
        int goldPerKill = 0;
        int winGold = 0;
        int lossGold = 0;
        int winExp = 0;
        int lossExp = 0;
    } rewards;

    Amounts startingGrant;
    std::vector<int> startingItems;
    // The experience that completes level 1, 2 and so on.
    std::vector<int> levels;
    std::vector<Product> products;
    // The dailies and then the others, each by rising ID.
    std::vector<Achievement> achievements;

    // 0 for another one at each start.
    unsigned seed = 0;
    int repairKitRounds = 0;
    std::vector<MapType> mapsInPlay;
    std::map<MapType, MapLayout> maps;
    std::vector<std::string> computerNames;
};

}  // namespace server
