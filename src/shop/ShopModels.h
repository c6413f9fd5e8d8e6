// A product as the shop shows it: a row of one of the client's tables, joined to the server's price.
#pragma once

#include <string>

#include "wire/GameTypes.h"

struct CurrencyRecord;
struct EmoticonRecord;
struct InfoShop;
struct ProductRecord;
struct RobotSkinRecord;

namespace Zarn::Shop {

// The shop's categories. Their names are the values of the setting that says where the shop opens.
enum class ObjectType { Battery = 1, Gold = 3, edge, Skin, Emoticon, End };
// Numbered like RobotType.
enum class ShopRobotSelectType { Zarn, Rirorar, Rorev, Divezo, SkinType_End };

struct ShopModel {
    ShopModel() = default;
    ShopModel(const ProductRecord& row, const InfoShop& price, ObjectType category);

    int ID = 0;
    EAssetsType priceType{};
    int priceCount = 0;
    ObjectType objectType = ObjectType::End;
    // How many one purchase gives.
    int objectCount = 0;
    std::string priceICON, iconAtlas;
    std::string getBuyButtonNormalSprite, getBuyButtonPushedSprite;
    std::string atlas, font;
    int priceFontSize = 0;
};

struct CurrencyShopModel : ShopModel {
    CurrencyShopModel() = default;
    CurrencyShopModel(const CurrencyRecord& row, const InfoShop& price, ObjectType category);

    std::string objectName, objectICON;
    int objectFontSize = 0;

    std::string ToString() const;
};

using BatteryShopModel = CurrencyShopModel;
using GoldShopModel = CurrencyShopModel;

// What is bought once, and belongs to one robot.
struct CollectibleShopModel : ShopModel {
    using ShopModel::ShopModel;

    ShopRobotSelectType shopRobotSelectType = ShopRobotSelectType::SkinType_End;
    std::string BuyButtonName_KR, BuyButtonName_EN, BuyButtonName_GER, BuyButtonName_Fren;
};

struct RobotSkinShopModel : CollectibleShopModel {
    RobotSkinShopModel() = default;
    RobotSkinShopModel(const RobotSkinRecord& row, const InfoShop& price, ShopRobotSelectType robot);

    std::string skinName_KOR, skinName_EN, skinName_GER, skinName_Fren;
    std::string skinModel, skinSprite, skinAtlas;
    int skinNameFontSize = 0;

    const std::string& NameInDeviceLanguage() const;
    std::string ToString() const;
};

struct EmoticonShopModel : CollectibleShopModel {
    EmoticonShopModel() = default;
    EmoticonShopModel(const EmoticonRecord& row, const InfoShop& price, ShopRobotSelectType robot);

    std::string emoticonName_KOR, emoticonName_EN, emoticonName_GER, emoticonName_Fren;
    std::string emoticonModel, emoticonSprite, emoticonAtlas;
    int emoticonNameFontSize = 0;

    const std::string& NameInDeviceLanguage() const;
    std::string ToString() const;
};

// Frames are not on sale, so the catalogue never holds one of these.
struct FrameDecorationShopModel : ShopModel {
    std::string edgeName, edgeSprite;

    std::string ToString() const;
};

}  // namespace Zarn::Shop
