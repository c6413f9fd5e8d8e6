// On each cell's buy button: knows the product, and opens its confirmation.
#pragma once

#include <optional>

#include "foundation/Common.h"
#include "foundation/data/ServerRecords.h"
#include "shop/ShopModels.h"

class PurchaseButton : public Component {
public:
    static void Describe(Description<PurchaseButton>& type);

    int targetProductId = 0;
    Zarn::Shop::ObjectType objectType = Zarn::Shop::ObjectType::End;
    std::optional<InfoShop> thisItemInfo;

    void Init(int ID);
    std::optional<InfoShop> GetItemFromDBManager() const;
    const std::optional<InfoShop>& GetItemInfo() const { return thisItemInfo; }
    void OnClickButton() const;
};
