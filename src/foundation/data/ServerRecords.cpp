/*
 * Formats the server records as single-line texts and changes achievement progress. The texts are
 * not complete copies: those of shops and conditions, for example, leave out the ID.
 */
#include "foundation/data/ServerRecords.h"

#include <fmt/core.h>

namespace {

// fmt would print a bool in lower case, as true or false.
const char* Spelled(bool flag) {
    return flag ? "True" : "False";
}

}  // namespace

std::string InfoShop::ToString() const {
    return fmt::format("AssetType: {} /Price: {} /Count: {}", priceAssetType, price, count);
}

std::string InfoACHCondition::ToString() const {
    return fmt::format(
        "ConditionType: {} /Condition: {} /RewardGold: {} /RewardDiamond : {} /RewardBattery : {} /RewardSkin : {}",
        conditionType, condition, reward.gold, reward.diamond, reward.battery, reward.skinType);
}

// With a count of 3, adding 2 gives 5 and adding -1 leaves 5. Reaching the condition does not set
// isAccomplishACH; OnAccomplish does that separately.
void ACHProgress::AddAccomplishmentProgress(int count) {
    if (count >= 0) achievementProgressCount += count;
}

// Replaces the count, so unlike adding it can also lower it, from 5 to 2 for instance.
void ACHProgress::SetAchievementProgress(int count) {
    if (count >= 0) achievementProgressCount = count;
}

std::string ACHProgress::ToString() const {
    return fmt::format("Count: {}, isAccomplish: {}", achievementProgressCount, Spelled(isAccomplishACH));
}

std::string UserData::ToString() const {
    return fmt::format("Nickname: {} /Battery: {} /Gold: {} /Diamond: {} /Level: {} /exp: {}", nickname, battery, gold,
                       diamond, level, exp);
}

std::string UserExtraData::ToString() const {
    return fmt::format(
        "GamePlay: {} /Kill: {} /VictoryCoin: {} /Dead: {} /AttackTry: {} /AttackSuccess: {} /VictoryCount: {}",
        gamePlay, kill, victoryCoin, dead, attackTry, attackSuccess, victoryCount);
}

std::string UserACHCondition::InfoACH::ToString() const {
    return fmt::format("[ACH ID: {}, ACH Count: {}, IsAccomplish: {}]", ID, count, Spelled(isAccomplish));
}

std::string UserACHCondition::ToString() const {
    std::string text;
    // Every entry ends with a slash, the last one too; an empty list gives an empty text.
    for (const InfoACH& info : achInfos) text += info.ToString() + "/";
    return text;
}
