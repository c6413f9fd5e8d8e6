// The steps of a purchase. None of them changes a balance or what is owned: only the server's answers do.
#pragma once

#include "foundation/data/ServerRecords.h"
#include "foundation/ui/UIBase.h"

namespace Zarn::Shop {
struct ShopModel;
}

// Offers the product that was recorded in the DataManager when the popup opened.
class BuyProduct_Popup : public UI_Popup {
public:
    void Init() override;
    void OnClose() override;
    void OnClickConfirm();
    bool IsThisAssetCanBeBought() const;

private:
    void ShowProduct() const;
    void ShowSkin() const;
    void ShowCounted(const Zarn::Shop::ShopModel& model, const std::string& picture) const;
    void Show(const Zarn::Shop::ShopModel& model, const std::string& picture, Vector2 size, std::string name) const;
    void SendRequest() const;

    InfoShop product_;
    EShopPurchase kind_{};
};

class PurchaseComplete_Popup : public UI_Popup {
public:
    void Init() override;
    void OnClose() override;
};

// The balance is short.
class PurchaseFail_Popup : public UI_Popup {
public:
    void Init() override;
};
