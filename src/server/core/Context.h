#pragma once

#include <random>

#include "server/core/Clock.h"
#include "server/core/Router.h"
#include "server/core/Session.h"
#include "server/core/Settings.h"
#include "server/core/Statistics.h"

namespace server {

class AccountStore;

// What the server's services share. Each service registers its messages with the router when it is made.
struct Context {
    const Settings& settings;
    const Clock& clock;
    AccountStore& accounts;
    std::mt19937 random;
    Sessions sessions;
    Router router;
    Statistics statistics;

    // From 0 to count - 1.
    int RandomBelow(int count) { return std::uniform_int_distribution(0, count - 1)(random); }
    // The list must not be empty.
    template <class List>
    auto Pick(const List& list) {
        return list[RandomBelow(static_cast<int>(std::size(list)))];
    }
};

}  // namespace server
