#pragma once

#include <functional>
#include <string_view>

#include "server/account/Account.h"
#include "server/account/Database.h"

namespace server {

// The accounts in the database. A token is only ever stored as its hash.
class AccountStore {
public:
    AccountStore(Database& database, const Settings& settings, const Clock& clock);

    // Both give kNoAccount when there is none. Nicknames that differ only in case are the same.
    AccountId FindByToken(std::string_view token);
    AccountId FindByNickname(std::string_view nickname);

    AccountId Create(std::string_view token, std::string_view nickname);
    void Delete(AccountId id);
    Account Load(AccountId id);
    // Loads, changes and stores in one transaction. What it returns is on the disk, so an answer may rely on it.
    Account Change(AccountId id, const std::function<void(Account&)>& change);

private:
    void Save(Account& account);
    void SaveHoldings(AccountId id, bool isDaily, const Counters& counters, const std::set<int>& items);

    Database& database_;
    const Settings& settings_;
    const Clock& clock_;
};

}  // namespace server
