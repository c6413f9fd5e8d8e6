// The achievements' conditions, the player's progress in them, and claimed rewards.
#include <algorithm>
#include <array>

#include "engine/scene/Scenes.h"
#include "foundation/data/DBManager.h"
#include "foundation/data/Zarn_PlayerData.h"
#include "frontend/collections/AchScene_UI.h"
#include "frontend/lobby/LobbyScene_UI.h"
#include "network/Packet.h"
#include "wire/ItemIds.h"

namespace {

// One of the account's lifetime counters.
struct Counter {
    // Used for the log line alone.
    const char* label;
    // The normal achievements that it measures, counted from 1.
    std::vector<int> achievements;
    // Null for a counter that only feeds achievements and has no field in the player data; Store
    // tests for this.
    int Zarn_PlayerData::*statistic = nullptr;
};

// In the order of ENormalConditionType.
const Counter kCounters[] = {
    {"Game Play count", {1, 2, 3}, &Zarn_PlayerData::playCount},
    {"kill count", {4, 5}, &Zarn_PlayerData::killCount},
    {"victory Coin", {}, &Zarn_PlayerData::coinCount},
    {"Dead count", {}, &Zarn_PlayerData::deathCount},
    {"Attack Try count", {}, &Zarn_PlayerData::attackTryCount},
    {"Attack Success count", {}, &Zarn_PlayerData::attackSuccessCount},
    {"Victory count", {9, 10, 11}, &Zarn_PlayerData::victoryCount},
    {"buy skin", {12, 13}},
    {"All Enemy Kill One Game", {14}},
    {"peace win", {15}},
    {"no death win", {16}},
    {"all enemy kill win", {}},
    {"tactic module", {17}},
    {"attack Module", {18}},
    {"move Module", {19}},
    {"all Module", {20}},
    {"all Enemy Attack", {21}},
    {"all Enemy kill", {}},
    {"rapid Attack", {22}},
    {"bombing", {23}},
    {"saw", {24}},
    {"hologram", {25}},
    {"dodge", {26}},
    {"teleport", {27}},
    {"shield", {28}},
    {"bomb", {29}},
    {"hacking", {30}},
    {"timeBomb", {31}},
    {"anchor", {32}},
    {"emp", {33}},
    {"gold", {6, 7, 8}},
};

// Makes the entry if there is none.
ACHProgress& ProgressOf(int id) {
    return Zarn_PlayerData::instance->AchievementProgresses[id];
}

// Returns only when all the values have been read, so the callers store nothing from a frame whose
// reading throws.
template <std::size_t kCount>
std::array<int, kCount> ReadInts(FrameReader& frame) {
    std::array<int, kCount> values{};
    for (int& value : values) value = frame.Int();
    return values;
}

// Reads the daily and the normal list, which differ in one value: only the normal one carries a
// skin per entry. With listsSkins wrong, every entry after the first would be read from the wrong
// place. The entries join the list together at the end.
void AppendConditions(FrameReader& frame, bool listsSkins, std::vector<InfoACHCondition>& list) {
    std::vector<InfoACHCondition> conditions(frame.Count());
    for (InfoACHCondition& info : conditions) {
        info.ID = frame.Int();
        info.conditionType = frame.Int();
        info.condition = frame.Int();
        // Kept for the log only, but it must be read here, between the condition and the amounts.
        const int rewardType = frame.Int();
        // Braces evaluate their values from left to right, which keeps the reads in the order of
        // the frame. Function arguments in parentheses would not promise that.
        info.reward = {frame.Int(), frame.Int(), frame.Int(), listsSkins ? frame.Int() : 0};
        Log::Info(
            "ID : {}, Condition Type : {}, Condition : {}, Reward Type: {}, "
            "RewardGold : {}, RewardDia : {}, RewardBattery : {}, RewardSkin : {}",
            info.ID, info.conditionType, info.condition, rewardType, info.reward.gold, info.reward.diamond,
            info.reward.battery, info.reward.skinType);
    }
    list.insert(list.end(), conditions.begin(), conditions.end());
}

// One flag per achievement, from this ID on. A cleared one takes a claim back, as a new day does with the dailies.
void MarkAccomplished(FrameReader& frame, int firstId) {
    // All flags are read before the first is applied, so a read that throws changes no claim.
    std::vector<bool> flags(frame.Count());
    std::generate(flags.begin(), flags.end(), [&frame] { return frame.Bool(); });
    int id = firstId;
    for (const bool isClaimed : flags) {
        // An achievement that is neither claimed now nor marked from before is skipped, since
        // ProgressOf would make an entry for it. With the flags 1, 0, 1 from ID 10 on, 10 and 12
        // are marked, and 11 is touched only if it had been claimed.
        if (isClaimed || Zarn_PlayerData::instance->IsAccomplishACH(id)) ProgressOf(id).isAccomplishACH = isClaimed;
        ++id;
    }
}

class DailyAchievementInfoPacket : public Packet {
    void UnPack(FrameReader& frame) override {
        Log::Info("DailyAchievementInfoPacket Unpack");
        AppendConditions(frame, /*listsSkins=*/false, DBManager::instance->daliyACHConditionInfos);
        DBManager::instance->OnLoadedDaliyAchievementInfo();
    }
};
REGISTER_PACKET(DailyAchievementInfoPacket);

class NormalAchievementInfoPacket : public Packet {
    void UnPack(FrameReader& frame) override {
        Log::Info("NormalAchievementInfoPacket Unpack");
        AppendConditions(frame, /*listsSkins=*/true, DBManager::instance->normalACHConditionInfos);
        DBManager::instance->OnLoadedNormalAchievementInfo();
    }
};
REGISTER_PACKET(NormalAchievementInfoPacket);

class UserDailyAchConditionStatePacket : public Packet {
    void UnPack(FrameReader& frame) override {
        Log::Info("UserDailyAchConditionStatePacket Unpack");
        int id = ItemId::kFirstDailyAchievement;
        // The frame carries no IDs and no count: the number of values is fixed, and they belong to
        // consecutive IDs from the first daily achievement on.
        for (const int count : ReadInts<ItemId::kDailyAchievementCount>(frame)) {
            ProgressOf(id++).SetAchievementProgress(count);
        }
        DBManager::instance->OnLoadedUserDaliyACHCondition();
    }
};
REGISTER_PACKET(UserDailyAchConditionStatePacket);

class UserNormalAchConditionStatePacket : public Packet {
    void UnPack(FrameReader& frame) override {
        Log::Info("UserNormalAchConditionStatePacket Unpack");
        // The size of the table decides how many values are read, so a row added to or removed
        // from kCounters changes the expected frame. The position of a row decides which value it
        // gets.
        const auto counts = ReadInts<std::size(kCounters)>(frame);
        for (std::size_t i = 0; i < counts.size(); ++i) Store(kCounters[i], counts[i]);
        DBManager::instance->OnLoadedUserNormalACHCondition();
    }

    // Spreads one counter over everything that depends on it. A play count of 12 sets playCount to
    // 12 and gives achievements 1, 2 and 3 the progress 12 each. A row without achievements, such
    // as the death count, only sets its statistic.
    static void Store(const Counter& counter, int count) {
        Log::Info("{} : {}", counter.label, count);
        if (counter.statistic) (*Zarn_PlayerData::instance).*counter.statistic = count;
        for (const int number : counter.achievements) {
            // The table counts from 1, so number 1 is the first normal ID itself and number 33
            // lies 32 above it.
            ProgressOf(ItemId::kFirstNormalAchievement + number - 1).SetAchievementProgress(count);
        }
    }
};
REGISTER_PACKET(UserNormalAchConditionStatePacket);

class UserDailyAchSuccessPacket : public Packet {
    void UnPack(FrameReader& frame) override {
        Log::Info("UserDailyAchSuccessPacket Unpack");
        MarkAccomplished(frame, ItemId::kFirstDailyAchievement);
        DBManager::instance->OnLoadedUserDaliyACHSuccess();
    }
};
REGISTER_PACKET(UserDailyAchSuccessPacket);

class UserNormalAchSuccessPacket : public Packet {
    void UnPack(FrameReader& frame) override {
        Log::Info("UserNormalAchSuccessPacket Unpack");
        MarkAccomplished(frame, ItemId::kFirstNormalAchievement);
        DBManager::instance->OnLoadedUserNormalACHSuccess();

        // This message ends the account's progress, which after a match arrives when the lobby is up already.
        const Ref<LobbyScene_UI> lobby = Scenes::FindFirst<LobbyScene_UI>();
        // Comes after the flags have been stored, so that the mark is renewed from the new claims.
        // Without a lobby, or with one whose isInit is not set, there is nothing to renew here.
        if (lobby && lobby->isInit) lobby->RenewACHExclamationMark();
    }
};
REGISTER_PACKET(UserNormalAchSuccessPacket);

// The server has paid the reward.
class AchievementCompletionPacket : public Packet {
    void UnPack(FrameReader& frame) override {
        const int achId = frame.Int();
        // The player data is changed before the screen is told, and it is changed even when there
        // is no such screen. The search includes inactive objects, so a hidden screen is brought
        // up to date too.
        Zarn_PlayerData::instance->OnAccomplishACH(achId);
        if (const Ref<AchScene_UI> screen = Scenes::FindFirst<AchScene_UI>(Inactive::Include))
            screen->ShowClaimed(achId);
    }
};
REGISTER_PACKET(AchievementCompletionPacket);

class AchievementProgressPacket : public Packet {
    void UnPack(FrameReader& frame) override {
        Log::Info("AchievementProgressPacket Unpack");
        // The achievement comes first in the frame, though the log line names the player first.
        // Neither value is stored.
        const auto [achId, playerNumber] = ReadInts<2>(frame);
        Log::Info("{0} player achId : {1} renewed", playerNumber, achId);
    }
};
REGISTER_PACKET(AchievementProgressPacket);

// No message number leads to the rest.
class AchievementCompletePacket : public Packet {
    void UnPack(FrameReader& frame) override {
        Log::Info("AchievementCompletePacket Unpack");
        const int achId = frame.Int();
        Log::Info("achId : {}", achId);
        Log::Info("{} Done? : {}", achId, frame.Bool());
    }
};

class UserAchConditionStatePacket : public Packet {
    void UnPack(FrameReader& /*frame*/) override { Log::Info("UserAchConditionStatePacket Unpack"); }
};

class ArenaInfoPacket : public IgnoredPacket {};
class UserDailyAchConditionPacket : public IgnoredPacket {};
class UserNormalAchConditionPacket : public IgnoredPacket {};

}  // namespace
