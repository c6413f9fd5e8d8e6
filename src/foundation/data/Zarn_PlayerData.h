// The signed-in player's account. The server owns every balance: of the changes made here, only those to the batteries
// are reported to it.
#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <string>

#include "foundation/Common.h"
#include "foundation/data/ServerRecords.h"
#include "foundation/util/OrderedMap.h"
#include "robots/RobotSkin.h"
#include "wire/DateTime.h"

class Zarn_PlayerData : public Component {
public:
    using Profiles = OrderedMap<std::string, Define::ProfileData>;

    static inline Ref<Zarn_PlayerData> instance;
    static constexpr int maxBetteryCount = 5;
    static constexpr int maxAdViewCount = 5;
    static constexpr int kEmoticonSlotCount = 6;
    static constexpr const char* kNoEmoticon = "EmoticonNone";
    // From a reconnection until the server has said where the player belongs. The receive thread reads it.
    static inline std::atomic<bool> NeedReConnection = false;

    // When the running battery recharge began.
    DateTime lastDateTime;
    std::string userToken;
    std::string nickName;
    int batteryCount = 0;
    int goldCount = 0;
    int diamondCount = 0;
    int playCount = 0;
    int victoryCount = 0;
    int level = 1;
    // Within the level; SetExp also raises the level.
    int exp = 0;
    int maxExp = 0;
    std::string stateMSG = "Default State Message";
    Profiles friendsRequestList;
    Profiles friendsProfileDataDict;
    int killCount = 0;
    int coinCount = 0;
    int deathCount = 0;
    int attackTryCount = 0;
    int attackSuccessCount = 0;
    std::map<int, ACHProgress> AchievementProgresses;
    std::map<int, bool> frameDecorations;
    // By slot: an emoticon's name, or kNoEmoticon.
    std::map<int, std::string> emoticonSet;
    std::map<RobotType, RobotSkin> selectdRobotSkins;
    int remainAdCnt = 0;

    void Init(const UserData& user, std::shared_ptr<Ownership> ownership);
    // Signs out.
    void Clear();
    std::string ToString() const;

    ::LoginType LoginType() const { return loginType_; }
    // Also stores it for the next run.
    void SetLoginType(::LoginType type);
    void SetExp(int value);
    // From 0 to 1.
    float WinRate() const;
    float AttackSuccessRate() const;
    // Origin for a robot type whose stored choice named no skin of its list.
    SkinType EquippedSkinType(RobotType type) const;

    void OnPlayGame();
    void AddBattery(int count);
    void OnChargedBattery() { AddBattery(1); }
    int GetBatteryCount() const { return batteryCount; }
    void AddGold(int count);
    void UsedGold(int count);
    void AddDiamond(int count);
    void UsedDiamond(int count);
    int GetDiamondCount() const { return diamondCount; }
    void OnChargedAd() {}
    void OnDisabledAd() {}

    // These write the count into the lobby's or the shop's label.
    static void RenewGoldText(int count);
    static void RenewBatteryText(int count);
    static void RenewDiamondText(int count);
    void RenewGoldText() const { RenewGoldText(goldCount); }

    Ownership& Owned() const { return *ownership_; }
    bool IsHaveSkin(int skinID) const;
    bool IsHaveEmoticon(int emoticonID) const;
    bool IsHaveFrameDeco(int frameDecoID) const;
    bool IsHavePackage(int packageID) const;
    bool IsGetBenefit(int packageID) const;
    static bool IsAllSkin(const std::map<int, bool>& skinDict, int startID);
    static bool IsAllEmoticon(const std::map<int, bool>& emoticonDict);

    // These two add an ID that the account does not list; the others below leave it out.
    void RenewRobotSkinData(int itemID);
    void RenewEmoticonData(int emoticonItemID);
    void RenewPackageData(int itemID);
    void OnGetBenefit(int packageID);
    void OnPurchasedSkin(int skinID);
    void OnPurchasedEmoticon(int emoticonID);
    void OnObtainFrameDecoration(int frameDecoID);

    bool IsAccomplishACH(int achievementID) const;
    // -1 for an unknown achievement.
    int GetACHProgressCount(int achievementID) const;
    void OnAccomplishACH(int achievementID);
    void AddACHProgressCount(int achievementID, int count);

    // False when some slot holds that emoticon already.
    bool SetEmoticon(int slotNumber, const std::string& newEmoticon);
    const std::map<int, std::string>& GetEmoticonSet() const { return emoticonSet; }
    void EmoticonSetInit();

    // Selects the stored skin of one robot, or of each whose skin data has arrived.
    void LoadUserSkinData(RobotType type);
    void LoadUserSkinData();
    // Goes back to every robot's first skin.
    void SkinDataInit();

private:
    void OnWake() override;

    ::LoginType loginType_ = ::LoginType::None;
    std::shared_ptr<Ownership> ownership_ = std::make_shared<Ownership>();
};
