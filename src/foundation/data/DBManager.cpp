/*
 * Keeps one bit per kind of server data in loadDatas and, on the first update that finds them all
 * set, sorts the lists and passes everything on. A list must be complete by the update that
 * follows its bit, because nothing is sent twice. ClearDB resets the mask and the flag together to
 * allow another round.
 */
#include "foundation/data/DBManager.h"

#include <bit>

#include "engine/content/Description.h"
#include "foundation/data/SystemInfoManager.h"
#include "foundation/data/Zarn_PlayerData.h"
#include "foundation/util/SingleInstance.h"

namespace {

template <class... Lists>
void SortById(Lists&... lists) {
    (std::ranges::sort(lists, {}, &Lists::value_type::ID), ...);
}

float CountKinds(int mask) {
    // After ClearDB the two reserved bits already count, so Progress starts at 2 / 18, about 0.11.
    return static_cast<float>(std::popcount(static_cast<unsigned>(mask & LoadDatas::All)));
}

}  // namespace

REGISTER_TYPE(DBManager, Component);

void DBManager::OnWake() {
    ClaimInstance(instance, this);
}

void DBManager::OnUpdate() {
    // The mask stays full on later updates; the exchange raises the flag before HandOver runs, so
    // it runs once per ClearDB.
    if (loadDatas == LoadDatas::All && !std::exchange(isHandedOver_, true)) HandOver();
}

void DBManager::ClearDB() {
    goldShopInfos.clear();
    emoticonShopInfos.clear();
    batteryShopInfos.clear();
    robotSkinShopInfos.clear();
    frameDecorationShopInfos.clear();
    daliyACHConditionInfos.clear();
    normalACHConditionInfos.clear();
    *ownership_ = {};
    infoLevelDict.clear();
    loadDatas = LoadDatas::Reserved;
    isHandedOver_ = false;
}

float DBManager::Progress() const {
    return CountKinds(loadDatas) / CountKinds(LoadDatas::All);
}

void DBManager::HandOver() {
    SortById(batteryShopInfos, goldShopInfos, frameDecorationShopInfos, robotSkinShopInfos, emoticonShopInfos,
             daliyACHConditionInfos, normalACHConditionInfos);
    Zarn_PlayerData::instance->Init(userData, ownership_);

    const Ref<SystemInfoManager> system = SystemInfoManager::instance;
    // InitSystemInfo refuses an ID that is already there, so the entries of an earlier sign-in
    // must go first.
    system->ClearSystemInfo();
    if (!system->InitSystemInfo(batteryShopInfos, goldShopInfos, frameDecorationShopInfos, robotSkinShopInfos,
                                emoticonShopInfos, daliyACHConditionInfos, normalACHConditionInfos)) {
        Log::Error("Error Falied to System information");
    }
}
