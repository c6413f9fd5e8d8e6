/*
 * Fills a confirmation panel with the picture and name of the item behind a purchase button.
 * RenewCurrentItem tells the item's kind from its ID, then ShowBattery or ShowSkin looks up the
 * details and hands them to Show. A skin also depends on Zarn_ShopUIManager, whose S has to be set
 * by then.
 */
#include "shop/panel/Zarn_ShopConfirmPopupPanel.h"

#include "engine/content/Description.h"
#include "engine/ui/Label.h"
#include "foundation/util/Zarn_Utils.h"
#include "shop/PurchaseButton.h"
#include "shop/ShopDataManager.h"
#include "shop/panel/Zarn_ShopUIManager.h"

using namespace Zarn::Shop;

REGISTER_TYPE(Zarn_ShopConfirmPopupPanel, Component);
void Zarn_ShopConfirmPopupPanel::Describe(Description<Zarn_ShopConfirmPopupPanel>& type) {
    using Self = Zarn_ShopConfirmPopupPanel;
    type.Field("backgroundSize", &Self::backgroundSize)
        .Field("skinSpriteWith", &Self::skinSpriteWith)
        .Field("skinSpriteHeight", &Self::skinSpriteHeight)
        .Field("elseItemSpriteWithAndHeight", &Self::elseItemSpriteWithAndHeight)
        .Field("itemSprite", &Self::itemSprite)
        .Field("itemNameLabel", &Self::itemNameLabel)
        .Operation("RenewCurrentItem", &Self::RenewCurrentItem)
        .Operation("OnClickConfirm", &Self::OnClickConfirm);
}

void Zarn_ShopConfirmPopupPanel::RenewCurrentItem(Ref<PurchaseButton> button) {
    Log::Info("renew!");
    currentItemPurchaseBtn = button;
    const Ref<Sprite> background = sceneObject->GetInChildren<Sprite>();
    background->SetName("textbox02_Opaque");
    background->SetSize(backgroundSize);

    // The button has to hold an item already, because value() throws on an empty optional.
    const int id = button->GetItemInfo().value().ID;
    const EShopPurchase kind = Zarn_Utils::GetEShopPurchaseWithId(id);
    if (kind == EShopPurchase::Battery) ShowBattery(id);
    if (kind == EShopPurchase::Skin) ShowSkin(id);
    Log::Info("renew End!");
}

void Zarn_ShopConfirmPopupPanel::ShowBattery(int id) const {
    Log::Info("Battery Renew");
    // The single size serves as width and height, so a battery's picture is square, while a skin
    // has a width and a height of its own.
    Show(ShopDataManager::instance->GetBatteryShopItemTable().at(id).objectICON, Vector2(elseItemSpriteWithAndHeight),
         Zarn_Utils::GetItemNameByIDType(id));
}

void Zarn_ShopConfirmPopupPanel::ShowSkin(int id) const {
    const RobotSkinShopModel* skin = ShopDataManager::instance->SearchRobotSkinShopModel(id);
    // A skin is shown only if its robot's sub-tab is the one chosen last. With curTapRobotType at
    // Zarn, a Rorev skin returns here and the picture and name stay as they were.
    if (!skin || skin->shopRobotSelectType != Zarn_ShopUIManager::S->curTapRobotType) return;
    Show(skin->skinSprite, {skinSpriteWith, skinSpriteHeight}, skin->NameInDeviceLanguage());
}

void Zarn_ShopConfirmPopupPanel::Show(const std::string& sprite, Vector2 size, const std::string& name) const {
    itemSprite->SetName(sprite);
    itemSprite->SetSize(size);
    itemNameLabel->SetText(name);
}
