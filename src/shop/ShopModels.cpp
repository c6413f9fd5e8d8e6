/*
 * Builds the shop's models by copying from a table row and a server price, and writes them out as
 * text. The price type, price and count come from the server, the looks and names from the row,
 * and the category from the caller or the model's own constructor. Because everything is copied, a
 * model stays valid when its row and price are gone. The text forms are put together from shared
 * fragments, each of which starts with a slash and ends without one, so they can be joined in any
 * order.
 */
#include "shop/ShopModels.h"

#include "foundation/Common.h"
#include "foundation/data/DataTables.h"
#include "foundation/data/ServerRecords.h"
#include "foundation/managers/LocalizationManager.h"

namespace Zarn::Shop {
namespace {

// A template, because it reads the captions by name from either kind of row. Both collectible
// constructors call it from their bodies, since the constructor they inherit from ShopModel knows
// nothing of these fields.
template <class Row>
void TakeRobotAndCaptions(CollectibleShopModel& model, const Row& row, ShopRobotSelectType robot) {
    model.shopRobotSelectType = robot;
    model.BuyButtonName_KR = row.BuyButtonName_KR;
    model.BuyButtonName_EN = row.BuyButtonName_EN;
    model.BuyButtonName_GER = row.BuyButtonName_GER;
    model.BuyButtonName_Fren = row.BuyButtonName_Fren;
}

// The runs of fields that several models' text forms share.
std::string PriceText(const ShopModel& model) {
    return fmt::format("/PriceType: {}/PriceCount: {}", EnumName(model.priceType), model.priceCount);
}

// A gold product that gives 100 yields "/ObjectType: Gold/ObjectCount: 100".
std::string AmountText(const ShopModel& model) {
    return fmt::format("/ObjectType: {}/ObjectCount: {}", EnumName(model.objectType), model.objectCount);
}

std::string PriceIconText(const ShopModel& model) {
    return fmt::format("/PriceICON: {}/ICONAtlas: {}", model.priceICON, model.iconAtlas);
}

std::string ButtonText(const ShopModel& model) {
    return fmt::format(
        "/GetBuyButtonNormalSprite: {}/GetBuyButtonPushedSprite: {}/Atlas: {}/Font: {}/PriceFontSize: {}",
        model.getBuyButtonNormalSprite, model.getBuyButtonPushedSprite, model.atlas, model.font, model.priceFontSize);
}

// Skins and emoticons differ only in the word that begins the labels of their own fields.
struct OwnFields {
    // The views point into the model's own strings, so an OwnFields must not outlive the model.
    // The ToString methods build one just for the call.
    std::string_view word;
    std::string_view korean, english, german, french;
    std::string_view model, sprite, atlas;
    int nameFontSize;
};

// The word goes into each label through {0}: with "Skin" and ID 7 the text starts "Param ID:
// 7/SkinName_KOR: ". The order of the values in OwnFields matters, as most are of one type and a
// swap would still compile.
std::string CollectibleText(const CollectibleShopModel& model, const OwnFields& own) {
    std::string text = fmt::format("Param ID: {1}/{0}Name_KOR: {2}/{0}Name_EN: {3}/{0}Name_GER: {4}/{0}Name_Fren: {5}",
                                   own.word, model.ID, own.korean, own.english, own.german, own.french);
    text += PriceText(model);
    // AmountText does not fit here, because the model's name stands between the type and the
    // count.
    text += fmt::format("/ShopRobotSelectType: {}/ObjectType: {}/{}Model: {}/ObjectCount: {}",
                        EnumName(model.shopRobotSelectType), EnumName(model.objectType), own.word, own.model,
                        model.objectCount);
    text += PriceIconText(model) + fmt::format("/{0}Sprite: {1}/{0}Atlas: {2}", own.word, own.sprite, own.atlas);
    // All four captions get the same label, so only their order tells the languages apart: Korean,
    // English, German, French.
    for (const std::string& caption :
         {model.BuyButtonName_KR, model.BuyButtonName_EN, model.BuyButtonName_GER, model.BuyButtonName_Fren}) {
        text += "/BuyButtonName: " + caption;
    }
    return text + ButtonText(model) + fmt::format("/{}NameFontSize: {}", own.word, own.nameFontSize);
}

}  // namespace

// The price must be the one for this row's ID, which is not checked here. The catalogue looks it
// up by that ID before it builds a model.
ShopModel::ShopModel(const ProductRecord& row, const InfoShop& price, ObjectType category)
    : ID(row.ID),
      priceType(static_cast<EAssetsType>(price.priceAssetType)),
      priceCount(price.price),
      objectType(category),
      objectCount(price.count),
      priceICON(row.priceICON),
      iconAtlas(row.iconAtlas),
      getBuyButtonNormalSprite(row.getBuyButtonNormalSprite),
      getBuyButtonPushedSprite(row.getBuyButtonPushedSprite),
      atlas(row.atlas),
      font(row.font),
      priceFontSize(row.priceFontSize) {}

CurrencyShopModel::CurrencyShopModel(const CurrencyRecord& row, const InfoShop& price, ObjectType category)
    : ShopModel(row, price, category),
      objectName(row.objectName),
      objectICON(row.objectICON),
      objectFontSize(row.objectFontSize) {}

std::string CurrencyShopModel::ToString() const {
    // The fragments bring their own slashes, so their placeholders follow the value before them
    // directly. A slash added in the format string would show up twice.
    return fmt::format("Param ID: {}/ObjectName: {}{}{}/ObjectICON: {}{}{}/ObjectFontSize: {}", ID, objectName,
                       PriceText(*this), AmountText(*this), objectICON, PriceIconText(*this), ButtonText(*this),
                       objectFontSize);
}

RobotSkinShopModel::RobotSkinShopModel(const RobotSkinRecord& row, const InfoShop& price, ShopRobotSelectType robot)
    : CollectibleShopModel(row, price, ObjectType::Skin),
      skinName_KOR(row.skinName_KOR),
      skinName_EN(row.skinName_EN),
      skinName_GER(row.skinName_GER),
      skinName_Fren(row.skinName_Fren),
      skinModel(row.skinModel),
      skinSprite(row.skinSprite),
      skinAtlas(row.skinAtlas),
      skinNameFontSize(row.skinNameFontSize) {
    // Replaces the default SkinType_End, which stands until the base part has been built.
    TakeRobotAndCaptions(*this, row, robot);
}

const std::string& RobotSkinShopModel::NameInDeviceLanguage() const {
    // The order of the arguments tells InDeviceLanguage which language each string is in. The
    // result is a reference, so a caller that may outlive the model should take a copy.
    return InDeviceLanguage(skinName_KOR, skinName_EN, skinName_GER, skinName_Fren);
}

std::string RobotSkinShopModel::ToString() const {
    return CollectibleText(*this, {"Skin", skinName_KOR, skinName_EN, skinName_GER, skinName_Fren, skinModel,
                                   skinSprite, skinAtlas, skinNameFontSize});
}

EmoticonShopModel::EmoticonShopModel(const EmoticonRecord& row, const InfoShop& price, ShopRobotSelectType robot)
    : CollectibleShopModel(row, price, ObjectType::Emoticon),
      emoticonName_KOR(row.emoticonName_KOR),
      emoticonName_EN(row.emoticonName_EN),
      emoticonName_GER(row.emoticonName_GER),
      emoticonName_Fren(row.emoticonName_Fren),
      emoticonModel(row.emoticonModel),
      emoticonSprite(row.emoticonSprite),
      emoticonAtlas(row.emoticonAtlas),
      emoticonNameFontSize(row.emoticonNameFontSize) {
    TakeRobotAndCaptions(*this, row, robot);
}

const std::string& EmoticonShopModel::NameInDeviceLanguage() const {
    return InDeviceLanguage(emoticonName_KOR, emoticonName_EN, emoticonName_GER, emoticonName_Fren);
}

std::string EmoticonShopModel::ToString() const {
    return CollectibleText(*this, {"Emoticon", emoticonName_KOR, emoticonName_EN, emoticonName_GER, emoticonName_Fren,
                                   emoticonModel, emoticonSprite, emoticonAtlas, emoticonNameFontSize});
}

std::string FrameDecorationShopModel::ToString() const {
    // Here the icon text comes before the sprite, unlike in the currency form, where the object's
    // own icon comes first.
    return fmt::format("Param ID: {}/EdgeName: {}{}{}{}/EdgeSprite: {}{}", ID, edgeName, PriceText(*this),
                       AmountText(*this), PriceIconText(*this), edgeSprite, ButtonText(*this));
}

}  // namespace Zarn::Shop
