// The data assets loaded at start-up, and values on their way from a message or screen to the popup that shows them.
#pragma once

#include <map>

#include "foundation/Common.h"
#include "foundation/Define.h"
#include "foundation/data/ServerRecords.h"

class ObjectPoolData;
class RobotSkinObject;
class VFXPoolData;

class DataManager : public Object {
public:
    // These three are empty until their assets have arrived.
    std::map<RobotType, Ref<RobotSkinObject>> SkinDatas;
    Ref<::VFXPoolData> VFXPoolData;
    Ref<ObjectPoolData> ObjectData;

    EBenefitType CurrentGetBenefitType = EBenefitType::Pack1Battery;
    int GetBenefitResult = 0;
    InfoShop CurrentProductInfoShop;
    EShopPurchase CurrentProductType = EShopPurchase::EShopPurchase;
    Define::PurchaseProductResult PurchaseProductResult;

    // Starts the loads and returns at once.
    void Init();

    void SetBenefitInfo(EBenefitType benefitType, int result);
    void SetPurchaseProductInfo(const InfoShop& info, EShopPurchase type);
    void SetPurchaseProductResult(EShopPurchase type, bool isSuccess) { PurchaseProductResult = {type, isSuccess}; }
    void SetPurchaseProductResult(Define::PurchaseProductResult result) { PurchaseProductResult = result; }

private:
    void OnSkinDataLoaded(Ref<RobotSkinObject> skinData);
};
