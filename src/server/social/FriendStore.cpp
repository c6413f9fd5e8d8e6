/*
 * Stores friendships and requests in one table, where a row belongs to the list of its `account`.
 * A request is filed under the player who was asked, with the asker as `other`, so one query
 * serves both lists and is_accepted tells them apart. Accepting turns that one row into a pair,
 * and parting deletes the pair.
 */
#include "server/social/FriendStore.h"

namespace server {
namespace {

// A request is one row that is not accepted; a friendship is an accepted row in each direction.
constexpr const char* kSchema = R"(
    CREATE TABLE IF NOT EXISTS friends (
        account INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
        other INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
        is_accepted INTEGER NOT NULL,
        PRIMARY KEY (account, other));
)";
// A replaced row gets a new rowid, so a friend ranks by when the request was accepted.
constexpr const char* kOthers = "SELECT other FROM friends WHERE account = ? AND is_accepted = ? ORDER BY rowid";
constexpr const char* kRow = "SELECT 1 FROM friends WHERE account = ? AND other = ? AND is_accepted = ?";

std::vector<AccountId> AllIds(Statement rows) {
    std::vector<AccountId> ids;
    while (rows.Step()) ids.push_back(rows.Int64());
    return ids;
}

}  // namespace

FriendStore::FriendStore(Database& database) : database_(database) {
    database_.RunScript(kSchema);
}

std::vector<AccountId> FriendStore::FriendsOf(AccountId account) {
    return AllIds(database_.Query(kOthers, account, true));
}

std::vector<AccountId> FriendStore::AskersOf(AccountId account) {
    return AllIds(database_.Query(kOthers, account, false));
}

bool FriendStore::AreFriends(AccountId one, AccountId other) {
    return database_.Query(kRow, one, other, true).Step();
}

bool FriendStore::HasAsked(AccountId asker, AccountId asked) {
    return database_.Query(kRow, asked, asker, false).Step();
}

void FriendStore::Ask(AccountId asker, AccountId asked) {
    // A repeated request changes nothing, and an accepted row is not turned back into a request.
    database_.Run("INSERT OR IGNORE INTO friends VALUES (?, ?, 0)", asked, asker);
}

void FriendStore::Refuse(AccountId asker, AccountId asked) {
    database_.Run("DELETE FROM friends WHERE account = ? AND other = ? AND NOT is_accepted", asked, asker);
}

void FriendStore::Befriend(AccountId one, AccountId other) {
    // The request already holds the key (asked, asker), so a plain INSERT would fail. One
    // statement writes both directions or neither.
    database_.Run("INSERT OR REPLACE INTO friends VALUES (?1, ?2, 1), (?2, ?1, 1)", one, other);
}

void FriendStore::Part(AccountId one, AccountId other) {
    database_.Run("DELETE FROM friends WHERE (account = ?1 AND other = ?2) OR (account = ?2 AND other = ?1)", one,
                  other);
}

}  // namespace server
