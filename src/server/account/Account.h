#pragma once

#include <array>
#include <set>
#include <string>
#include <vector>

#include "server/core/Session.h"
#include "server/core/Settings.h"

namespace server {

struct Counters {
    std::array<int, kCounterCount> values{};

    int& operator[](Counter counter) { return values[static_cast<int>(counter)]; }
    int operator[](Counter counter) const { return values[static_cast<int>(counter)]; }
};

// A copy of what is stored about a player. Times are the server's calendar seconds.
struct Account {
    // What starts anew each day.
    struct Day {
        std::int64_t number = 0;
        Counters counters;
        std::set<int> claimed;
        int adsWatched = 0;
        bool hasTakenBenefit = false;
    };

    AccountId id = kNoAccount;
    std::string nickname;
    Amounts balance;
    int level = 1;
    int exp = 0;
    // When the battery now charging began to; 0 while none is.
    std::int64_t chargeStart = 0;
    std::int64_t nextAdTime = 0;
    // How far the client's clock, which shows its local time, is ahead of the server's.
    std::int64_t clockOffset = 0;
    Counters counters;
    // Skins, emoticons and the claimed achievements other than the dailies.
    std::set<int> items;
    Day today;

    void Grant(const Amounts& amounts);
    // False, with nothing changed, when the balance is short.
    bool Pay(EAssetsType currency, int price);
    void Count(Counter counter, int count);
    // Returns what was added: nothing beyond the end of the last level.
    int AddExp(int gain, const std::vector<int>& levels);

    int ProgressOf(const Achievement& achievement) const;
    bool HasClaimed(const Achievement& achievement) const;
    // False, with nothing changed, unless it is reached and not yet claimed.
    bool Claim(const Achievement& achievement);
};

// The client's own rule.
bool IsValidNickname(std::string_view nickname);

}  // namespace server
