/*
 * Fills the cells of the shop's lists from their models and keeps their buttons in step with the
 * player's state. Each Init that takes a model names the scene object and calls Show for the parts
 * that all cells share, then adds what its own kind needs. Show also stores the model, and the
 * later steps find their product through GetID, so they have to follow it. Collectibles then ask
 * the player data about ownership, while battery cells go on checking the ad offer at every
 * update.
 */
#include "shop/ShopItems.h"

#include "engine/content/Description.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "foundation/data/Zarn_PlayerData.h"
#include "foundation/managers/Managers.h"
#include "foundation/util/Zarn_Utils.h"
#include "shop/PurchaseButton.h"
#include "shop/ads/AdCharge.h"
#include "shop/ads/AdWrappers.h"
#include "wire/ItemIds.h"

namespace Zarn::Shop {
namespace {

constexpr const char* kFree = "FREE";

}  // namespace

REGISTER_TYPE(ShopItem, UIBase);
void ShopItem::Describe(Description<ShopItem>& type) {
    type.Field("objectSprite", &ShopItem::objectSprite)
        .Field("priceTypeSprite", &ShopItem::priceTypeSprite)
        .Field("nameLabel", &ShopItem::nameLabel)
        .Field("priceCountLabel", &ShopItem::priceCountLabel)
        .Field("purchaseButton", &ShopItem::purchaseButton);
}

void ShopItem::Show(const ShopModel& model, const std::string& picture, const std::string& name) {
    // Keeps only the ShopModel part, whatever kind of model the list passed. Until this has run,
    // GetID returns 0.
    model_ = model;
    BuyButton()->SetNormalSprite(model.getBuyButtonNormalSprite);
    BuyButton()->pressedSprite = model.getBuyButtonPushedSprite;
    purchaseButton->Init(model.ID);
    purchaseButton->objectType = model.objectType;
    objectSprite->SetName(picture);
    nameLabel->SetText(name);
    priceTypeSprite->SetName(model.priceICON);
    priceCountLabel->SetText(std::to_string(model.priceCount));
}

Ref<Button> ShopItem::BuyButton() const {
    return purchaseButton->sceneObject->Get<Button>();
}

REGISTER_TYPE(CurrencyShopItem, ShopItem);
void CurrencyShopItem::Describe(Description<CurrencyShopItem>& type) {
    type.Field("objectCountLabel", &CurrencyShopItem::objectCountLabel);
}

void CurrencyShopItem::Init(const CurrencyShopModel& model) {
    sceneObject->name = model.objectName;
    Show(model, model.objectICON, Zarn_Utils::GetItemNameByIDType(model.ID));
    // A count of 5 reads "X 5"; zero or less leaves the label blank.
    objectCountLabel->SetText(model.objectCount > 0 ? fmt::format("X {}", model.objectCount) : "");
}

REGISTER_TYPE(GoldShopItem, CurrencyShopItem);
REGISTER_TYPE(BatteryShopItem, CurrencyShopItem);

void BatteryShopItem::Init(const BatteryShopModel& model) {
    // Writes the plain price first. The two steps after it may replace that text, so they cannot
    // come earlier.
    CurrencyShopItem::Init(model);
    if (model.priceCount <= 0) priceCountLabel->SetText(kFree);
    ShowAdOffer();
}

void BatteryShopItem::OnEnable() {
    const Ref<Zarn_RewardedAds> ads = sceneObject->Get<Zarn_RewardedAds>();
    // An ad that already exists is kept when the cell is enabled again.
    if (ads && !ads->rewardedVideoAd) ads->CreateAd();
    ShowAdOffer();
}

void BatteryShopItem::ShowAdOffer() {
    // The other battery cells leave here at every update, with their price and button untouched.
    if (GetID() != static_cast<int>(BatteryIDType::AdBattery)) return;
    const Ref<Zarn_PlayerData> player = Zarn_PlayerData::instance;
    const bool isOffered = player->remainAdCnt > 0 && !player->IsHavePackage(ItemId::kBatteryPackage);
    const bool isDue = AdCharge::instance->remainSecond <= 0;
    // With 2 ads left, no package and 30 seconds to wait, the button is off and the label counts
    // down. At 0 seconds the button is on and the label reads FREE. With no ads left the button is
    // off and the label keeps its last text.
    BuyButton()->SetEnabled(isOffered && isDue);
    if (isOffered) priceCountLabel->SetText(isDue ? kFree : AdCharge::instance->ToString());
}

REGISTER_TYPE(CollectibleShopItem, ShopItem);
void CollectibleShopItem::Describe(Description<CollectibleShopItem>& type) {
    type.Field("purchaseButtonGO", &CollectibleShopItem::purchaseButtonGO)
        .Field("purchasedButtonGO", &CollectibleShopItem::purchasedButtonGO);
}

void CollectibleShopItem::ShowOwnership() const {
    // Exactly one of the two objects is active. Ownership is read afresh, so another call after a
    // purchase is enough to swap them.
    purchaseButtonGO->SetActive(!IsOwned());
    purchasedButtonGO->SetActive(IsOwned());
}

REGISTER_TYPE(RobotSkinShopItem, CollectibleShopItem);

void RobotSkinShopItem::Init(const RobotSkinShopModel& model) {
    sceneObject->name = model.skinName_EN;
    // The name comes from the localization key, such as "RobotSkin12" for ID 12, and not from the
    // names in the model.
    Show(model, model.skinSprite, Localized(fmt::format("RobotSkin{0}", model.ID)));
    ShowOwnership();
}

bool RobotSkinShopItem::IsOwned() const {
    return Zarn_PlayerData::instance->IsHaveSkin(GetID());
}

REGISTER_TYPE(EmoticonShopItem, CollectibleShopItem);

void EmoticonShopItem::Init(const EmoticonShopModel& model) {
    sceneObject->name = model.emoticonName_EN;
    Show(model, model.emoticonSprite, model.NameInDeviceLanguage());
    ShowOwnership();
}

bool EmoticonShopItem::IsOwned() const {
    return Zarn_PlayerData::instance->IsHaveEmoticon(GetID());
}

REGISTER_TYPE(FrameDecorationShopItem, ShopItem);

void FrameDecorationShopItem::Init(const FrameDecorationShopModel& model) {
    sceneObject->name = model.edgeName;
    Show(model, model.edgeSprite, model.edgeName);
}

}  // namespace Zarn::Shop
