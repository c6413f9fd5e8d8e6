/*
 * Files the server's records by ID in two maps, one for all five shops and one for both condition
 * lists. An ID must therefore be unique across every list that shares its map, not just within its
 * own list. InitSystemInfo adds to what is there, while InitACHInfo empties the conditions first.
 */
#include "foundation/data/SystemInfoManager.h"

#include "engine/content/Description.h"
#include "foundation/util/SingleInstance.h"

namespace {

template <class Record>
bool AddById(std::map<int, Record>& byId, const std::vector<Record>& records) {
    for (const Record& record : records) {
        // emplace leaves an existing entry alone and reports false. For the IDs 1, 2, 2, 3 the map
        // keeps 1 and the first 2, and 3 is not reached.
        if (byId.emplace(record.ID, record).second) continue;
        Log::Error("Error : the ID {} is listed twice", record.ID);
        return false;
    }
    return true;
}

}  // namespace

REGISTER_TYPE(SystemInfoManager, Component);

void SystemInfoManager::OnWake() {
    ClaimPersistentInstance(instance, this);
}

bool SystemInfoManager::InitSystemInfo(const Prices& batteyShop, const Prices& goldShop, const Prices& frameDecoShop,
                                       const Prices& robotSkinShop, const Prices& emoticonShop, const Conditions& daliy,
                                       const Conditions& normal) {
    for (const Prices* shop : {&batteyShop, &goldShop, &frameDecoShop, &robotSkinShop, &emoticonShop}) {
        // A failure also skips the remaining shops and all conditions; what was added before it
        // stays.
        if (!AddById(shopInfos, *shop)) return false;
    }
    return AddById(achConditionInfos, daliy) && AddById(achConditionInfos, normal);
}

bool SystemInfoManager::InitACHInfo(const Conditions& daily, const Conditions& normal) {
    achConditionInfos.clear();
    return AddById(achConditionInfos, daily) && AddById(achConditionInfos, normal);
}

void SystemInfoManager::ClearSystemInfo() {
    shopInfos.clear();
    achConditionInfos.clear();
}
