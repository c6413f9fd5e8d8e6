/*
 * Links a shop cell to its price record and to the popup that a click opens. Init must run first,
 * as it sets the ID and looks up the record that OnClickButton uses.
 */
#include "shop/PurchaseButton.h"

#include <algorithm>

#include "engine/content/Description.h"
#include "foundation/data/DBManager.h"
#include "foundation/managers/Managers.h"
#include "foundation/util/Zarn_Utils.h"
#include "shop/PurchasePopups.h"
#include "shop/ads/ShowAdConfirm_Popup.h"
#include "wire/ItemIds.h"

REGISTER_TYPE(PurchaseButton, Component);
void PurchaseButton::Describe(Description<PurchaseButton>& type) {
    type.Operation("OnClickButton", &PurchaseButton::OnClickButton);
}

void PurchaseButton::Init(int ID) {
    targetProductId = ID;
    thisItemInfo = GetItemFromDBManager();
}

// Searches the four price lists in turn, and the first match wins. The result is a copy, so later
// changes to the lists show only after another Init.
std::optional<InfoShop> PurchaseButton::GetItemFromDBManager() const {
    const DBManager& db = *DBManager::instance;
    for (const auto* prices :
         {&db.batteryShopInfos, &db.robotSkinShopInfos, &db.goldShopInfos, &db.emoticonShopInfos}) {
        const auto found = std::ranges::find(*prices, targetProductId, &InfoShop::ID);
        if (found != prices->end()) return *found;
    }
    return std::nullopt;
}

void PurchaseButton::OnClickButton() const {
    if (targetProductId == static_cast<int>(BatteryIDType::AdBattery)) {
        Managers::UI().ShowPopupUIAsync<ShowAdConfirm_Popup>();
    } else if (thisItemInfo) {
        // The product is recorded before the popup is requested, because BuyProduct_Popup reads it
        // from there in its Init.
        Managers::Data().SetPurchaseProductInfo(*thisItemInfo, Zarn_Utils::GetEShopPurchaseWithId(targetProductId));
        Managers::UI().ShowPopupUIAsync<BuyProduct_Popup>();
    }
}
