// The shop's catalogue: one model for each product that has both a table row and a price, in the tables' order.
#pragma once

#include <map>
#include <vector>

#include "foundation/Common.h"
#include "foundation/data/DataTables.h"
#include "foundation/util/OrderedMap.h"
#include "shop/ShopModels.h"

namespace Zarn::Shop {

template <class Model>
using ModelsById = OrderedMap<int, Model>;
template <class Model>
using ModelsByRobot = std::map<ShopRobotSelectType, std::vector<Model>>;

class ShopDataManager : public Component {
public:
    static inline Ref<ShopDataManager> instance;

    // Builds the catalogue anew. The lobby calls it at every entry.
    void Init();

    const ModelsById<BatteryShopModel>& GetBatteryShopItemTable() const { return batteryShopItemTable; }
    const ModelsById<GoldShopModel>& GetGoldShopItemTable() const { return goldShopItemTable; }
    const ModelsById<FrameDecorationShopModel>& GetFrameDecorationShopItemTable() const {
        return frameDecorationShopItemTable;
    }
    const ModelsByRobot<RobotSkinShopModel>& GetRobotSkinShopItemTable() const { return robotSkinShopItemTable; }
    const ModelsByRobot<EmoticonShopModel>& GetEmoticonShopItemTable() const { return emoticonShopItemTable; }

    // Null when there is none. A result lasts until the next Init.
    const RobotSkinShopModel* SearchRobotSkinShopModel(int id) const;
    const EmoticonShopModel* SearchEmoticonShopModel(int id) const;

private:
    void OnWake() override;

    BatteryShopTable batteryShop;
    GoldShopTable goldShop;
    FrameDecorationShopTable frameDecorationShop;
    RobotSkinShopTable robotSkinShop;
    EmoticonShopTable emoticonShop;

    ModelsById<BatteryShopModel> batteryShopItemTable;
    ModelsById<GoldShopModel> goldShopItemTable;
    ModelsById<FrameDecorationShopModel> frameDecorationShopItemTable;
    ModelsByRobot<RobotSkinShopModel> robotSkinShopItemTable;
    ModelsByRobot<EmoticonShopModel> emoticonShopItemTable;
};

}  // namespace Zarn::Shop
