// The account itself, its level, and what it owns and has chosen. The currencies are in Zarn_PlayerCurrencies.cpp.
#include "foundation/data/Zarn_PlayerData.h"

#include "engine/content/Description.h"
#include "foundation/data/DBManager.h"
#include "foundation/managers/Managers.h"
#include "foundation/options/LocalSettings.h"
#include "foundation/util/SingleInstance.h"
#include "frontend/lobby/LobbyScene_UI.h"
#include "network/PacketTransmission.h"
#include "wire/ItemIds.h"

namespace {

// The ID under which a bought skin is reported.
constexpr int kBuySkinAchievement = 2000011;

template <class Value>
Value ValueOrDefault(const std::map<int, Value>& map, int id) {
    // find adds nothing to the map, as operator[] would, and so works on a const one. An unknown
    // ID gives false, 0 or an empty record.
    const auto found = map.find(id);
    return found == map.end() ? Value{} : found->second;
}

void MarkIfListed(std::map<int, bool>& flags, int id) {
    // An ID that is not listed is ignored, so this never adds an entry.
    if (flags.contains(id)) flags[id] = true;
}

float Rate(int part, int whole) {
    constexpr float kLeastShown = 0.001F;
    // Without any games or attacks there is nothing to divide by. Otherwise 3 of 4 gives 0.75, 1
    // of 2000 gives 0.0005 and is shown as 0, and a part larger than the whole is capped at 1.
    if (whole == 0) return 0;
    const float rate = static_cast<float>(part) / static_cast<float>(whole);
    return rate < kLeastShown ? 0 : std::min(rate, 1.0F);
}

// 0 for a level that the table lacks.
int ExpToComplete(int level) {
    return DBManager::instance ? ValueOrDefault(DBManager::instance->infoLevelDict, level) : 0;
}

}  // namespace

REGISTER_TYPE(Zarn_PlayerData, Component);

void Zarn_PlayerData::OnWake() {
    if (ClaimPersistentInstance(instance, this)) NeedReConnection = false;
}

// DBManager::HandOver calls this once every kind has arrived; the ownership maps must be filled by
// then, because the packages below are worked out from them.
void Zarn_PlayerData::Init(const UserData& user, std::shared_ptr<Ownership> ownership) {
    level = user.level;
    exp = user.exp;
    // Zero makes the next SetExp look up the limit for the level just set.
    maxExp = 0;
    nickName = user.nickname;
    batteryCount = user.battery;
    diamondCount = user.diamond;
    goldCount = user.gold;

    // The object is shared, not copied, so the packages marked below also appear in DBManager's
    // maps.
    ownership_ = std::move(ownership);
    int skinPackage = ItemId::kFirstSkinPackage;
    // skinPackage advances with the loop: the first entry of kFirstSkins belongs to
    // kFirstSkinPackage, the second to the ID after it. The order of that list must therefore
    // match the order of the package IDs.
    for (const int firstSkin : ItemId::kFirstSkins) {
        if (IsAllSkin(Owned().robotSkins, firstSkin)) Owned().packages[skinPackage] = {true};
        ++skinPackage;
    }
    if (IsAllEmoticon(Owned().emoticons)) Owned().packages[ItemId::kEmoticonPackage] = {true};

    EmoticonSetInit();
    // Signing out forgets the chosen skins.
    LoadUserSkinData();
    Log::Info("PlayerData Init Done");
}

void Zarn_PlayerData::Clear() {
    // This also overwrites the saved login type, so the sign-out outlasts the session.
    SetLoginType(::LoginType::None);
    userToken.clear();
    batteryCount = goldCount = diamondCount = remainAdCnt = 0;
    playCount = victoryCount = killCount = coinCount = deathCount = attackTryCount = attackSuccessCount = 0;
    AchievementProgresses.clear();
    // Empties the shared object itself, and with it the maps that DBManager refers to.
    Owned() = {};
    frameDecorations.clear();
    emoticonSet.clear();
    selectdRobotSkins.clear();
    friendsProfileDataDict.clear();
    friendsRequestList.clear();
}

std::string Zarn_PlayerData::ToString() const {
    std::string text = fmt::format("Nickname: {} /BatteryCount: {} /DiamondCount: {} /GoldCount: {}", nickName,
                                   batteryCount, diamondCount, goldCount);
    for (const auto& [id, progress] : AchievementProgresses)
        text += fmt::format(" /ID: {}, {}", id, progress.ToString());
    return text;
}

void Zarn_PlayerData::SetLoginType(::LoginType type) {
    loginType_ = type;
    Settings::SetInt(SettingKey::kLoginType, static_cast<int>(type));
}

// The value counts from the start of the current level. If level 1 takes 100, level 2 takes 150
// and the table ends there, 270 at level 1 becomes 170 at level 2 and is then held at 150. A value
// equal to the limit does not raise the level.
void Zarn_PlayerData::SetExp(int value) {
    // If the table has no entry for this level, maxExp stays 0, the loop is skipped and the value
    // is stored unchanged.
    if (maxExp <= 0) maxExp = ExpToComplete(level);
    while (maxExp > 0 && value > maxExp) {
        const int nextMaxExp = ExpToComplete(level + 1);
        if (nextMaxExp <= 0) {
            // The last level stays full.
            value = maxExp;
            break;
        }
        ++level;
        // The exchange subtracts the limit of the level just completed and installs the next one
        // in the same step.
        value -= std::exchange(maxExp, nextMaxExp);
    }
    exp = value;
    // The call passes no values, so level, maxExp and exp are all set before it. Outside the lobby
    // there may be no such screen.
    if (const Ref<LobbyScene_UI> lobby = Managers::UI().GetSceneUI<LobbyScene_UI>()) lobby->RenewExpValue();
}

float Zarn_PlayerData::WinRate() const {
    return Rate(victoryCount, playCount);
}

float Zarn_PlayerData::AttackSuccessRate() const {
    return Rate(attackSuccessCount, attackTryCount);
}

bool Zarn_PlayerData::IsHaveSkin(int skinID) const {
    // kFree counts as owned without an entry in the map; an ID that is neither free nor listed
    // counts as not owned.
    return skinID == ItemId::kFree || ValueOrDefault(Owned().robotSkins, skinID);
}

bool Zarn_PlayerData::IsHaveEmoticon(int emoticonID) const {
    return emoticonID == ItemId::kFree || ValueOrDefault(Owned().emoticons, emoticonID);
}

bool Zarn_PlayerData::IsHaveFrameDeco(int frameDecoID) const {
    return ValueOrDefault(frameDecorations, frameDecoID);
}

bool Zarn_PlayerData::IsHavePackage(int packageID) const {
    return packageID == ItemId::kFree || ValueOrDefault(Owned().packages, packageID).isPurchased;
}

bool Zarn_PlayerData::IsGetBenefit(int packageID) const {
    // Here kFree gives false, the reverse of the ownership checks, since a free item has no
    // benefit to receive.
    return packageID != ItemId::kFree && ValueOrDefault(Owned().Benefits, packageID);
}

bool Zarn_PlayerData::IsAllSkin(const std::map<int, bool>& skinDict, int startID) {
    // The IDs of one robot's skins must be consecutive: a startID of 100 with 3 skins per robot
    // would check 100, 101 and 102. A missing ID counts as not owned.
    for (int id = startID; id < startID + ItemId::kSkinsPerRobot; ++id) {
        if (!ValueOrDefault(skinDict, id)) return false;
    }
    return true;
}

bool Zarn_PlayerData::IsAllEmoticon(const std::map<int, bool>& emoticonDict) {
    // Looks at the entries the map holds, whereas IsAllSkin looks up a fixed run of IDs.
    return std::ranges::all_of(emoticonDict, [](const auto& entry) { return entry.second; });
}

void Zarn_PlayerData::RenewRobotSkinData(int itemID) {
    PacketTransmission::SendAchievementProgressPacket(kBuySkinAchievement, 0, /*needRoom=*/false);
    // Adds the skin even if its ID was not listed; OnPurchasedSkin only marks listed ones.
    Owned().robotSkins[itemID] = true;
}

void Zarn_PlayerData::RenewEmoticonData(int emoticonItemID) {
    Owned().emoticons[emoticonItemID] = true;
}

void Zarn_PlayerData::RenewPackageData(int itemID) {
    // Sets just the one member, so the rest of the package's state is kept.
    if (Owned().packages.contains(itemID)) Owned().packages[itemID].isPurchased = true;
}

void Zarn_PlayerData::OnGetBenefit(int packageID) {
    MarkIfListed(Owned().Benefits, packageID);
}

void Zarn_PlayerData::OnPurchasedSkin(int skinID) {
    if (!Owned().robotSkins.contains(skinID))
        Log::Warning("Warning!! skin dictionary doesn't contain key!! : {}", skinID);
    MarkIfListed(Owned().robotSkins, skinID);
}

void Zarn_PlayerData::OnPurchasedEmoticon(int emoticonID) {
    MarkIfListed(Owned().emoticons, emoticonID);
}

void Zarn_PlayerData::OnObtainFrameDecoration(int frameDecoID) {
    MarkIfListed(frameDecorations, frameDecoID);
}

bool Zarn_PlayerData::IsAccomplishACH(int achievementID) const {
    // An unknown achievement reads as not accomplished, without the warning that
    // GetACHProgressCount writes.
    return ValueOrDefault(AchievementProgresses, achievementID).isAccomplishACH;
}

int Zarn_PlayerData::GetACHProgressCount(int achievementID) const {
    if (AchievementProgresses.contains(achievementID))
        return AchievementProgresses.at(achievementID).achievementProgressCount;
    Log::Warning("Warning!! ACH dictionary doesn't have any items or doesn't contain key!! \ncount: {}, key:{}",
                 AchievementProgresses.size(), achievementID);
    // Tells an unknown achievement apart from one with a progress of 0; callers must not use it as
    // a count.
    return -1;
}

void Zarn_PlayerData::OnAccomplishACH(int achievementID) {
    // The check comes first because operator[] would create an entry for an unknown ID.
    if (AchievementProgresses.contains(achievementID)) AchievementProgresses[achievementID].OnAccomplish();
}

void Zarn_PlayerData::AddACHProgressCount(int achievementID, int count) {
    // Unknown IDs are ignored here, and negative counts in AddAccomplishmentProgress.
    if (AchievementProgresses.contains(achievementID))
        AchievementProgresses[achievementID].AddAccomplishmentProgress(count);
}

bool Zarn_PlayerData::SetEmoticon(int slotNumber, const std::string& newEmoticon) {
    const auto holdsIt = [&](const auto& slot) { return slot.second == newEmoticon; };
    // An emoticon may sit in one slot at a time, so choosing one that any slot holds, even this
    // one, changes nothing and returns false. kNoEmoticon is exempt, so several slots can be
    // empty.
    if (newEmoticon != kNoEmoticon && std::ranges::any_of(emoticonSet, holdsIt)) return false;
    // Saved as well as kept in memory, so that EmoticonSetInit can restore the slot at the next
    // sign-in.
    Settings::SetString(SettingKey::EmoticonSlot(slotNumber), newEmoticon);
    emoticonSet[slotNumber] = newEmoticon;
    return true;
}

void Zarn_PlayerData::EmoticonSetInit() {
    for (int slot = 0; slot < kEmoticonSlotCount; ++slot) {
        emoticonSet[slot] = Settings::GetString(SettingKey::EmoticonSlot(slot), kNoEmoticon);
    }
}

void Zarn_PlayerData::LoadUserSkinData(RobotType type) {
    // A robot without a saved choice gets index 0 written before the index is read.
    if (!Settings::Has(SettingKey::Skin(type))) Settings::SetInt(SettingKey::Skin(type), 0);
    const int index = LocalSettings::SkinIndex(type);

    const auto& skinDatas = Managers::Data().SkinDatas;
    if (!skinDatas.contains(type)) {
        Log::Error("[Zarn_PlayerData::LoadUserSKinData(RobotType)] Key doesn't exist!! Key[{}]", EnumName(type));
        return;
    }
    const std::vector<RobotSkin>& skins = skinDatas.at(type)->RobotSkins;
    // A saved index can outlive the list it was chosen from. Both error paths return before the
    // assignment, so the robot keeps its earlier selection, if it had one.
    if (index < 0 || index >= std::ssize(skins)) {
        Log::Error("[Zarn_PlayerData::LoadUserSkinData(RobotType)] SkinIndex OutOfRange index[{}] : Skin count:[{}]",
                   index, skins.size());
        return;
    }
    selectdRobotSkins[type] = skins[index];
}

SkinType Zarn_PlayerData::EquippedSkinType(RobotType type) const {
    const auto equipped = selectdRobotSkins.find(type);
    // A robot without a loaded selection counts as wearing Origin.
    return equipped == selectdRobotSkins.end() ? SkinType::Origin : equipped->second.skinType;
}

void Zarn_PlayerData::LoadUserSkinData() {
    // The types come from SkinDatas itself, so on this path the missing-key error above cannot
    // occur.
    for (const auto& [type, skinData] : Managers::Data().SkinDatas) LoadUserSkinData(type);
}

void Zarn_PlayerData::SkinDataInit() {
    selectdRobotSkins.clear();
    for (const RobotType type : kRobotTypes) {
        // Unlike LoadUserSkinData, this overwrites the saved choice, so every robot in kRobotTypes
        // goes back to its first skin.
        Settings::SetInt(SettingKey::Skin(type), 0);
        const std::string resource = fmt::format("SkinDatas/{}_SkinData", EnumName(type));
        // Reads the skin asset directly, without needing Managers::Data().SkinDatas. at(0) throws
        // if the asset lists no skins.
        selectdRobotSkins[type] = Managers::Resource().Load<RobotSkinObject>(resource)->RobotSkins.at(0);
    }
}
