// The records in which the server's prices, conditions and account values are kept.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "foundation/Define.h"

struct InfoShop {
    int ID = 0;
    // An EAssetsType.
    int priceAssetType = 0;
    int price = 0;
    // How many the product gives.
    int count = 0;

    std::string ToString() const;
};

struct InfoACHCondition {
    int ID = 0;
    int conditionType = 0;
    // The progress count at which the achievement is reached.
    int condition = 0;
    Define::ACHReward reward;
    bool isAccomplish = false;

    std::string ToString() const;
};

struct ACHProgress {
    bool isAccomplishACH = false;
    int achievementProgressCount = 0;

    void OnAccomplish() { isAccomplishACH = true; }
    // Both ignore a negative count.
    void AddAccomplishmentProgress(int count);
    void SetAchievementProgress(int count);
    std::string ToString() const;
};

struct UserData {
    std::string nickname;
    int battery = 0;
    int gold = 0;
    int diamond = 0;
    int level = 0;
    int exp = 0;

    std::string ToString() const;
};

struct UserExtraData {
    int gamePlay = 0;
    int kill = 0;
    int victoryCoin = 0;
    int dead = 0;
    int attackTry = 0;
    int attackSuccess = 0;
    int victoryCount = 0;

    std::string ToString() const;
};

struct UserACHCondition {
    struct InfoACH {
        int ID = 0;
        int count = 0;
        bool isAccomplish = false;

        std::string ToString() const;
    };

    std::vector<InfoACH> achInfos;

    std::string ToString() const;
};

// What an account owns, by ID. From sign-in on, the database and the player data share one of these.
struct Ownership {
    std::map<int, bool> robotSkins;
    std::map<int, bool> emoticons;
    std::map<int, Define::PackageProductState> packages;
    // Whether the package's benefit has been received.
    std::map<int, bool> Benefits;
};
