// The cells of the shop's lists.
#pragma once

#include "foundation/ui/UIBase.h"
#include "shop/ShopModels.h"

class PurchaseButton;

namespace Zarn::Shop {

class ShopItem : public UIBase {
public:
    static void Describe(Description<ShopItem>& type);

    Ref<Sprite> objectSprite, priceTypeSprite;
    Ref<Label> nameLabel, priceCountLabel;
    Ref<PurchaseButton> purchaseButton;

    // A cell is filled by its list, through the Init that takes a model.
    void Init() override {}
    int GetID() const { return model_.ID; }

protected:
    void Show(const ShopModel& model, const std::string& picture, const std::string& name);
    Ref<Button> BuyButton() const;

private:
    ShopModel model_;
};

class CurrencyShopItem : public ShopItem {
public:
    static void Describe(Description<CurrencyShopItem>& type);

    Ref<Label> objectCountLabel;

    using ShopItem::Init;
    virtual void Init(const CurrencyShopModel& model);
};

class GoldShopItem : public CurrencyShopItem {};

// The cell of the battery that an ad pays for also follows the ad allowance.
class BatteryShopItem : public CurrencyShopItem {
public:
    using ShopItem::Init;
    void Init(const BatteryShopModel& model) override;

private:
    void OnEnable() override;
    void OnUpdate() override { ShowAdOffer(); }
    // Also before the first update, so that the button of an ad that is not due never shows as one to touch.
    void ShowAdOffer();
};

// Shows a mark in place of its button once the player owns the product.
class CollectibleShopItem : public ShopItem {
public:
    static void Describe(Description<CollectibleShopItem>& type);

    Ref<SceneObject> purchaseButtonGO, purchasedButtonGO;

    void ShowOwnership() const;

private:
    virtual bool IsOwned() const = 0;
};

class RobotSkinShopItem : public CollectibleShopItem {
public:
    using ShopItem::Init;
    void Init(const RobotSkinShopModel& model);

private:
    bool IsOwned() const override;
};

class EmoticonShopItem : public CollectibleShopItem {
public:
    using ShopItem::Init;
    void Init(const EmoticonShopModel& model);

private:
    bool IsOwned() const override;
};

class FrameDecorationShopItem : public ShopItem {
public:
    using ShopItem::Init;
    void Init(const FrameDecorationShopModel& model);
};

}  // namespace Zarn::Shop
