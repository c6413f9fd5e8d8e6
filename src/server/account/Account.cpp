/*
 * Applies the rules for a player's balances, experience and achievements to an account held in
 * memory. Gains pass through Raise, which caps them, and Pay checks the balance before it deducts.
 * Count feeds both the lifetime and the daily counters, which ProgressOf and Claim later read.
 */
#include "server/account/Account.h"

#include <algorithm>

namespace server {
namespace {

constexpr std::int64_t kLargestAmount = 1'000'000'000;
constexpr size_t kShortestNickname = 2;
constexpr size_t kLongestNickname = 12;

void Raise(int& amount, int gain) {
    // The sum is formed in 64 bits, as it might not fit an int before it is capped. An amount of
    // 999,999,990 with a gain of 20 ends at 1,000,000,000.
    amount = static_cast<int>(std::min(std::int64_t{amount} + gain, kLargestAmount));
}

}  // namespace

void Account::Grant(const Amounts& amounts) {
    Raise(balance.gold, amounts.gold);
    Raise(balance.diamond, amounts.diamond);
    Raise(balance.battery, amounts.battery);
}

bool Account::Pay(EAssetsType currency, int price) {
    int* purse = nullptr;
    if (currency == EAssetsType::Gold) purse = &balance.gold;
    if (currency == EAssetsType::Diamond) purse = &balance.diamond;
    if (currency == EAssetsType::Battery) purse = &balance.battery;
    // A currency other than these three leaves the purse unset and is refused. A price equal to
    // the balance is accepted and leaves 0.
    if (!purse || *purse < price) return false;
    *purse -= price;
    return true;
}

void Account::Count(Counter counter, int count) {
    Raise(counters[counter], count);
    Raise(today.counters[counter], count);
}

int Account::AddExp(int gain, const std::vector<int>& levels) {
    const int lastLevel = static_cast<int>(levels.size());
    exp += gain;
    // As in the client, a full bar is still the old level.
    while (level < lastLevel && exp > levels[level - 1]) {
        exp -= levels[level - 1];
        ++level;
    }
    // At the last level only the excess over its bar is taken back, and never more than this gain.
    // With a last bar of 200, 190 exp and a gain of 30, the surplus is 20, exp stops at 200 and 10
    // is returned. The list of levels must not be empty.
    const int surplus = level >= lastLevel ? std::clamp(exp - levels.back(), 0, gain) : 0;
    exp -= surplus;
    return gain - surplus;
}

int Account::ProgressOf(const Achievement& achievement) const {
    return (achievement.isDaily ? today.counters : counters)[achievement.counter];
}

bool Account::HasClaimed(const Achievement& achievement) const {
    // Lasting achievements share one set with skins and emoticons, so their ids must not overlap.
    return (achievement.isDaily ? today.claimed : items).contains(achievement.id);
}

bool Account::Claim(const Achievement& achievement) {
    if (ProgressOf(achievement) < achievement.condition || HasClaimed(achievement)) return false;
    (achievement.isDaily ? today.claimed : items).insert(achievement.id);
    Grant(achievement.reward);
    return true;
}

bool IsValidNickname(std::string_view nickname) {
    const auto isAllowed = [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= '_' && c <= 'z') || (c >= '0' && c <= '9');
    };
    return nickname.size() >= kShortestNickname && nickname.size() <= kLongestNickname &&
           std::all_of(nickname.begin(), nickname.end(), isAllowed);
}

}  // namespace server
