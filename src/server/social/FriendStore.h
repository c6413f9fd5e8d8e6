#pragma once

#include <vector>

#include "server/account/Database.h"
#include "server/core/Session.h"

namespace server {

// The friendships and the unanswered requests in the database. They go when either account does.
class FriendStore {
public:
    explicit FriendStore(Database& database);

    std::vector<AccountId> FriendsOf(AccountId account);
    // Those who wait for this account's answer.
    std::vector<AccountId> AskersOf(AccountId account);
    bool AreFriends(AccountId one, AccountId other);
    bool HasAsked(AccountId asker, AccountId asked);

    void Ask(AccountId asker, AccountId asked);
    void Refuse(AccountId asker, AccountId asked);
    void Befriend(AccountId one, AccountId other);
    void Part(AccountId one, AccountId other);

private:
    Database& database_;
};

}  // namespace server
