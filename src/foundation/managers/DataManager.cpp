/*
 * Requests one skin asset per robot type and two pool tables, and stores each when its callback
 * runs, in whatever order they arrive. Skin data is filed under the type written in the asset, not
 * the one in its address. The setters keep just the latest value of each kind.
 */
#include "foundation/managers/DataManager.h"

#include "foundation/data/PoolData.h"
#include "foundation/data/Zarn_PlayerData.h"
#include "foundation/managers/Managers.h"

void DataManager::Init() {
    Log::Info("Init DataManager");
    const ResourceManager& resource = Managers::Resource();
    for (const RobotType type : kRobotTypes) {
        resource.LoadAsync<RobotSkinObject>(fmt::format("Assets/SkinDatas/{}_SkinData", EnumName(type)), this,
                                            [this](Ref<RobotSkinObject> skinData) { OnSkinDataLoaded(skinData); });
    }
    resource.LoadAsync<::VFXPoolData>("VFXPoolData", this, [this](Ref<::VFXPoolData> sizes) {
        VFXPoolData = sizes;
        if (sizes) sizes->Init();
    });
    resource.LoadAsync<ObjectPoolData>("ObjectPoolData", this, [this](Ref<ObjectPoolData> sizes) {
        ObjectData = sizes;
        if (sizes) sizes->Init();
    });
}

void DataManager::OnSkinDataLoaded(Ref<RobotSkinObject> skinData) {
    if (!skinData) return;
    const RobotType type = skinData->robotType;
    Log::Info("Load Robot SkinData {}", EnumName(type));
    // The first asset of a type wins. The player's stored skin is applied only after the
    // insertion, because it is chosen from this data, so Zarn_PlayerData::instance must exist
    // before the loads finish.
    if (SkinDatas.emplace(type, skinData).second) Zarn_PlayerData::instance->LoadUserSkinData(type);
}

void DataManager::SetBenefitInfo(EBenefitType benefitType, int result) {
    CurrentGetBenefitType = benefitType;
    GetBenefitResult = result;
}

void DataManager::SetPurchaseProductInfo(const InfoShop& info, EShopPurchase type) {
    CurrentProductInfoShop = info;
    CurrentProductType = type;
}
