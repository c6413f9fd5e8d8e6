// Collects what the server sends after a sign-in, kind by kind. When every kind has arrived, it hands the account to
// Zarn_PlayerData and the prices and conditions to SystemInfoManager.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "foundation/Common.h"
#include "foundation/data/ServerRecords.h"

// The bits of the arrival mask.
struct LoadDatas {
    enum : int {
        None = 0,
        // No message sets these two; they count as arrived.
        Reserved = 1 << 0 | 1 << 2,
        InfoBatteryShop = 1 << 1,
        InfoGoldShop = 1 << 3,
        InfoRobotSkinShop = 1 << 4,
        InfoEmoticonShop = 1 << 5,
        InfoDaliyACHCondition = 1 << 6,
        InfoNormalACHCondition = 1 << 7,
        UserData = 1 << 8,
        UserDaliyACHCondition = 1 << 9,
        UserDaliyACHSuccess = 1 << 10,
        UserNormalACHCondition = 1 << 11,
        UserNormalACHSuccess = 1 << 12,
        UserSkinCondition = 1 << 13,
        UserEmoticonCondition = 1 << 14,
        UserPackageCondition = 1 << 15,
        UserBenefitCondition = 1 << 16,
        InfoLevel = 1 << 17,
        All = (1 << 18) - 1,
    };
};

class DBManager : public Component {
    std::shared_ptr<Ownership> ownership_ = std::make_shared<Ownership>();

public:
    static inline Ref<DBManager> instance;

    std::vector<InfoShop> goldShopInfos;
    std::vector<InfoShop> emoticonShopInfos;
    std::vector<InfoShop> batteryShopInfos;
    std::vector<InfoShop> robotSkinShopInfos;
    std::vector<InfoShop> frameDecorationShopInfos;
    std::vector<InfoACHCondition> daliyACHConditionInfos;
    std::vector<InfoACHCondition> normalACHConditionInfos;
    UserData userData;
    std::optional<UserExtraData> userExtraData;
    std::map<int, bool>& userSkinCondition = ownership_->robotSkins;
    std::map<int, bool>& userEmoticonCondition = ownership_->emoticons;
    std::map<int, Define::PackageProductState>& userPackageCondition = ownership_->packages;
    std::map<int, bool>& userBenefitCondition = ownership_->Benefits;
    // The experience that completes each level.
    std::map<int, int> infoLevelDict;
    int loadDatas = LoadDatas::Reserved;

    // Begins a sign-in: empties the lists and waits for every kind anew.
    void ClearDB();
    // The share of the kinds that has arrived.
    float Progress() const;

    void OnLoadedBatteryShopInfo() { loadDatas |= LoadDatas::InfoBatteryShop; }
    void OnLoadedGoldShopInfo() { loadDatas |= LoadDatas::InfoGoldShop; }
    void OnLoadedRobotSkinShopInfo() { loadDatas |= LoadDatas::InfoRobotSkinShop; }
    void OnLoadedEmoticonShopInfo() { loadDatas |= LoadDatas::InfoEmoticonShop; }
    void OnLoadedDaliyAchievementInfo() { loadDatas |= LoadDatas::InfoDaliyACHCondition; }
    void OnLoadedNormalAchievementInfo() { loadDatas |= LoadDatas::InfoNormalACHCondition; }
    void OnLoadedUserData() { loadDatas |= LoadDatas::UserData; }
    void OnLoadedUserDaliyACHCondition() { loadDatas |= LoadDatas::UserDaliyACHCondition; }
    void OnLoadedUserDaliyACHSuccess() { loadDatas |= LoadDatas::UserDaliyACHSuccess; }
    void OnLoadedUserNormalACHCondition() { loadDatas |= LoadDatas::UserNormalACHCondition; }
    void OnLoadedUserNormalACHSuccess() { loadDatas |= LoadDatas::UserNormalACHSuccess; }
    void OnLoadedUserSkinCondition() { loadDatas |= LoadDatas::UserSkinCondition; }
    void OnLoadedUserEmoticonCondition() { loadDatas |= LoadDatas::UserEmoticonCondition; }
    void OnLoadedUserPackageCondition() { loadDatas |= LoadDatas::UserPackageCondition; }
    void OnLoadedUserBenefitCondition() { loadDatas |= LoadDatas::UserBenefitCondition; }
    void OnLoadedInfoLevel() { loadDatas |= LoadDatas::InfoLevel; }

private:
    void OnWake() override;
    void OnUpdate() override;
    void HandOver();

    bool isHandedOver_ = false;
};
