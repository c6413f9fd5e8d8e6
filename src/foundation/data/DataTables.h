// The seven data tables: what the screens show of each item, joined to the server's records by ID. They are written in
// content/tables/ and enciphered by the build. A member that a record lacks stays 0 or empty.
#pragma once

#include <string>
#include <vector>

struct AchievementRecord {
    int ID = 0;
    std::string title_KR, title_EN, title_GER, title_Fren;
    std::string description_KR, description_EN, description_GER, description_Fren;
    std::string rewardICON, iconAtlas;
    std::string progressButtonName_KR, progressButtonName_EN, progressButtonName_GER, progressButtonName_Fren;
    std::string getRewardButtonName_KR, getRewardButtonName_EN, getRewardButtonName_GER, getRewardButtonName_Fren;
    std::string getRewardButtonActiveSprite, getRewardButtonUnActiveSprite;
    std::string atlas, font;
    int titleFontSize = 0;
    int descriptionFontSize = 0;
    int rewardCountFontSize = 0;
    int conditionCountFontSize = 0;

    AchievementRecord Clone() const { return *this; }
};

struct AtlasPathRecord {
    std::string atlasPath, atlasMaterialPath;

    AtlasPathRecord Clone() const { return *this; }
};

// What the records of the five shop tables have in common.
struct ProductRecord {
    int ID = 0;
    std::string getBuyButtonNormalSprite, getBuyButtonPushedSprite;
    std::string priceICON, iconAtlas, atlas, font;
    int priceFontSize = 0;
};

struct CurrencyRecord : ProductRecord {
    std::string objectName, objectICON;
    int objectFontSize = 0;

    CurrencyRecord Clone() const { return *this; }
};

struct EmoticonRecord : ProductRecord {
    std::string emoticonName_KOR, emoticonName_EN, emoticonName_GER, emoticonName_Fren;
    std::string robotType;
    std::string emoticonModel, emoticonSprite, emoticonAtlas;
    std::string BuyButtonName_KR, BuyButtonName_EN, BuyButtonName_GER, BuyButtonName_Fren;
    int emoticonNameFontSize = 0;

    EmoticonRecord Clone() const { return *this; }
};

struct FrameDecorationRecord : ProductRecord {
    std::string edgeName, edgeSprite, edgeAtlas;

    FrameDecorationRecord Clone() const { return *this; }
};

struct RobotSkinRecord : ProductRecord {
    std::string skinName_KOR, skinName_EN, skinName_GER, skinName_Fren;
    // The name of the robot that wears it.
    std::string skinType;
    std::string skinModel, skinSprite, skinAtlas;
    std::string BuyButtonName_KR, BuyButtonName_EN, BuyButtonName_GER, BuyButtonName_Fren;
    int skinNameFontSize = 0;

    RobotSkinRecord Clone() const { return *this; }
};

template <class Record>
struct DataTable {
    using Param = Record;

    struct Sheet {
        std::string name;
        std::vector<Param> list;

        Sheet Clone() const { return *this; }
    };

    // Reads and deciphers a built-in resource. Throws ContentError.
    static DataTable Load(const std::string& resource);
    DataTable Clone() const { return *this; }

    std::vector<Sheet> sheets;
};

using ACHTable = DataTable<AchievementRecord>;
using AtlasPaths = DataTable<AtlasPathRecord>;
using BatteryShopTable = DataTable<CurrencyRecord>;
using EmoticonShopTable = DataTable<EmoticonRecord>;
using FrameDecorationShopTable = DataTable<FrameDecorationRecord>;
using GoldShopTable = DataTable<CurrencyRecord>;
using RobotSkinShopTable = DataTable<RobotSkinRecord>;

// Constructing one of these loads its table anew.
struct ACHTable_Decrypt {
    ACHTable obj = ACHTable::Load("Data/Achievement");
};
struct AtlasPaths_Decrypt {
    AtlasPaths obj = AtlasPaths::Load("Data/AtlasPaths");
};
struct BatteryShopTable_Decrypt {
    BatteryShopTable obj = BatteryShopTable::Load("Data/Battery");
};
struct EmoticonShopTable_Decrypt {
    EmoticonShopTable obj = EmoticonShopTable::Load("Data/Emoticon");
};
struct FrameDecorationShopTable_Decrypt {
    FrameDecorationShopTable obj = FrameDecorationShopTable::Load("Data/FrameDecoration");
};
struct GoldShopTable_Decrypt {
    GoldShopTable obj = GoldShopTable::Load("Data/Gold");
};
struct RobotSkinShopTable_Decrypt {
    RobotSkinShopTable obj = RobotSkinShopTable::Load("Data/RobotSkin");
};
