// The older shop's confirmation. It shows a battery or a skin, and buys nothing.
#pragma once

#include <string>

#include "foundation/Common.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine
class PurchaseButton;

class Zarn_ShopConfirmPopupPanel : public Component {
public:
    static void Describe(Description<Zarn_ShopConfirmPopupPanel>& type);

    Vector2 backgroundSize{0};
    float skinSpriteWith = 0;
    float skinSpriteHeight = 0;
    float elseItemSpriteWithAndHeight = 0;
    Ref<Sprite> itemSprite;
    Ref<Label> itemNameLabel;
    Ref<PurchaseButton> currentItemPurchaseBtn;

    void RenewCurrentItem(Ref<PurchaseButton> button);
    void OnClickConfirm() const {}

private:
    void ShowBattery(int id) const;
    void ShowSkin(int id) const;
    void Show(const std::string& sprite, Vector2 size, const std::string& name) const;
};
