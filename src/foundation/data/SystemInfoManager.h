#pragma once

#include <map>
#include <vector>

#include "foundation/Common.h"
#include "foundation/data/ServerRecords.h"

// The server's prices and achievement conditions by ID.
class SystemInfoManager : public Component {
public:
    using Prices = std::vector<InfoShop>;
    using Conditions = std::vector<InfoACHCondition>;

    static inline Ref<SystemInfoManager> instance;

    std::map<int, InfoShop> shopInfos;
    std::map<int, InfoACHCondition> achConditionInfos;

    // Both stop, with an error line and false, at an ID that is there already.
    bool InitSystemInfo(const Prices& batteyShop, const Prices& goldShop, const Prices& frameDecoShop,
                        const Prices& robotSkinShop, const Prices& emoticonShop, const Conditions& daliy,
                        const Conditions& normal);
    bool InitACHInfo(const Conditions& daily, const Conditions& normal);
    void ClearSystemInfo();

private:
    void OnWake() override;
};
