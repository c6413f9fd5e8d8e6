/*
 * Loads the client's shop tables, joins their rows to the server's prices by ID, and keeps the
 * resulting models for the shop's lists. Init works in two steps: it fills the raw tables, then
 * builds currencies keyed by ID, and skins and emoticons grouped by robot. Both builders go
 * through one filter, which decides what counts as a product. The prices in SystemInfoManager must
 * be in place before Init, since a row without one is left out.
 */
#include "shop/ShopDataManager.h"

#include <set>

#include "engine/content/Description.h"
#include "foundation/data/SystemInfoManager.h"
#include "foundation/util/SingleInstance.h"

namespace Zarn::Shop {
namespace {

// Calls `take(row, price)` for the rows that the server sells.
template <class Row, class Take>
void ForEachPricedRow(const DataTable<Row>& table, std::string_view category, Take take) {
    const std::map<int, InfoShop>& prices = SystemInfoManager::instance->shopInfos;
    // Shared by all the sheets of one table, so an ID repeated on a later sheet is caught too, and
    // the first row wins. With a price for 5 alone, rows 5, 5 and 7 give one call to `take` and
    // two log lines.
    std::set<int> seen;
    for (const auto& sheet : table.sheets) {
        for (const Row& row : sheet.list) {
            if (!prices.contains(row.ID)) {
                Log::Info("Warning {} shop info is null @ {}", category, row.ID);
            } else if (!seen.insert(row.ID).second) {
                Log::Warning("The {} table lists {} twice", category, row.ID);
            } else {
                take(row, prices.at(row.ID));
            }
        }
    }
}

ModelsById<CurrencyShopModel> BuildCurrencies(const DataTable<CurrencyRecord>& table, std::string_view category,
                                              ObjectType type) {
    ModelsById<CurrencyShopModel> models;
    ForEachPricedRow(table, category, [&](const CurrencyRecord& row, const InfoShop& price) {
        models.emplace(row.ID, {row, price, type});
    });
    return models;
}

template <class Model, class Row>
ModelsByRobot<Model> BuildByRobot(const DataTable<Row>& table, std::string_view category, std::string Row::*robotName) {
    ModelsByRobot<Model> models;
    // Gives each robot an entry even when it has no products. The entries also filter the rows
    // below: a name that parses but is not in kRobotTypes finds no entry and adds nothing.
    for (const RobotType robot : kRobotTypes) models[static_cast<ShopRobotSelectType>(robot)] = {};
    ForEachPricedRow(table, category, [&](const Row& row, const InfoShop& price) {
        const auto robot = EnumFromName<ShopRobotSelectType>(row.*robotName);
        if (!robot) {
            Log::Warning("The {} {} belongs to no robot: {}", category, row.ID, row.*robotName);
        } else if (models.contains(*robot)) {
            models[*robot].emplace_back(row, price, *robot);
        }
    });
    return models;
}

template <class Model>
const Model* Search(const ModelsByRobot<Model>& table, int id) {
    // Bound by reference, so that the pointer returned leads into the table itself and not into a
    // copy that ends with the loop.
    for (const auto& [robot, models] : table) {
        const auto found = std::ranges::find(models, id, &Model::ID);
        if (found != models.end()) return &*found;
    }
    return nullptr;
}

}  // namespace

REGISTER_TYPE(ShopDataManager, Component);

void ShopDataManager::OnWake() {
    ClaimInstance(instance, this);
}

void ShopDataManager::Init() {
    batteryShop = BatteryShopTable_Decrypt().obj;
    goldShop = GoldShopTable_Decrypt().obj;
    frameDecorationShop = FrameDecorationShopTable_Decrypt().obj;
    robotSkinShop = RobotSkinShopTable_Decrypt().obj;
    emoticonShop = EmoticonShopTable_Decrypt().obj;

    batteryShopItemTable = BuildCurrencies(batteryShop, "battery", ObjectType::Battery);
    goldShopItemTable = BuildCurrencies(goldShop, "Gold", ObjectType::Gold);
    robotSkinShopItemTable = BuildByRobot<RobotSkinShopModel>(robotSkinShop, "skin", &RobotSkinRecord::skinType);
    emoticonShopItemTable = BuildByRobot<EmoticonShopModel>(emoticonShop, "emoticon", &EmoticonRecord::robotType);
}

const RobotSkinShopModel* ShopDataManager::SearchRobotSkinShopModel(int id) const {
    return Search(robotSkinShopItemTable, id);
}

const EmoticonShopModel* ShopDataManager::SearchEmoticonShopModel(int id) const {
    return Search(emoticonShopItemTable, id);
}

}  // namespace Zarn::Shop
