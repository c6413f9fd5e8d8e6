/*
 * Keeps an account as one row in accounts plus its rows in counters and items, and turns them into
 * an Account and back. Changes take one path: Change opens a transaction, Load builds the whole
 * Account, the caller's function edits it and Save writes it back. Create joins that path at Save,
 * after inserting a bare row. Load also begins a new day and Save starts or stops the charging, so
 * callers do neither.
 */
#include "server/account/AccountStore.h"

#include <fmt/format.h>
#include <openssl/sha.h>

namespace server {
namespace {

// is_daily separates today's rows from the lasting ones in both side tables. The number columns
// have no default, so Create's bare row holds NULLs until Save fills them in the same transaction.
constexpr const char* kSchema = R"(
    CREATE TABLE IF NOT EXISTS accounts (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        token_hash TEXT NOT NULL UNIQUE,
        nickname TEXT NOT NULL UNIQUE COLLATE NOCASE,
        gold INTEGER, diamond INTEGER, battery INTEGER, level INTEGER, exp INTEGER,
        charge_start INTEGER, next_ad_time INTEGER, clock_offset INTEGER,
        day INTEGER, ads_watched INTEGER, has_taken_benefit INTEGER);
    CREATE TABLE IF NOT EXISTS counters (
        account INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
        is_daily INTEGER NOT NULL, position INTEGER NOT NULL, value INTEGER NOT NULL,
        PRIMARY KEY (account, is_daily, position));
    CREATE TABLE IF NOT EXISTS items (
        account INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
        is_daily INTEGER NOT NULL, item INTEGER NOT NULL,
        PRIMARY KEY (account, is_daily, item));
)";

// Gives 64 hex digits, two for each byte, so 10 becomes "0a". Equal tokens must give equal text,
// because FindByToken compares the stored column with it.
std::string Hash(std::string_view token) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(reinterpret_cast<const unsigned char*>(token.data()), token.size(), digest.data());
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

// Both callers search a UNIQUE column, so one step is enough. Taking the statement by value
// finalizes it on return.
AccountId FirstId(Statement rows) {
    return rows.Step() ? rows.Int64() : kNoAccount;
}

}  // namespace

AccountStore::AccountStore(Database& database, const Settings& settings, const Clock& clock)
    : database_(database), settings_(settings), clock_(clock) {
    database_.RunScript(kSchema);
}

AccountId AccountStore::FindByToken(std::string_view token) {
    return FirstId(database_.Query("SELECT id FROM accounts WHERE token_hash = ?", Hash(token)));
}

AccountId AccountStore::FindByNickname(std::string_view nickname) {
    return FirstId(database_.Query("SELECT id FROM accounts WHERE nickname = ?", nickname));
}

AccountId AccountStore::Create(std::string_view token, std::string_view nickname) {
    // A token or nickname that is already taken breaks a UNIQUE constraint: the insert throws and
    // the rollback leaves nothing behind.
    Transaction transaction(database_);
    database_.Run("INSERT INTO accounts (token_hash, nickname) VALUES (?, ?)", Hash(token), nickname);
    Account account;
    // Must be read before Save, whose inserts into the other tables would replace the last id.
    account.id = database_.LastInsertedId();
    account.Grant(settings_.startingGrant);
    account.items.insert(settings_.startingItems.begin(), settings_.startingItems.end());
    // Save updates an existing row and does not write the nickname, so the one inserted above
    // stays.
    Save(account);
    transaction.Commit();
    return account.id;
}

void AccountStore::Delete(AccountId id) {
    database_.Run("DELETE FROM accounts WHERE id = ?", id);
}

Account AccountStore::Load(AccountId id) {
    Statement row = database_.Query(
        "SELECT nickname, gold, diamond, battery, level, exp, charge_start, next_ad_time, clock_offset, day,"
        " ads_watched, has_taken_benefit FROM accounts WHERE id = ?",
        id);
    if (!row.Step()) throw DatabaseError(fmt::format("there is no account {}", id));
    Account account;
    account.id = id;
    account.nickname = row.Text();
    // Braces evaluate from left to right, so these reads follow the column order of the SELECT.
    // Function arguments in parentheses would not promise that.
    account.balance = {row.Int(), row.Int(), row.Int()};
    account.level = row.Int();
    account.exp = row.Int();
    account.chargeStart = row.Int64();
    account.nextAdTime = row.Int64();
    account.clockOffset = row.Int64();
    account.today.number = row.Int64();
    account.today.adsWatched = row.Int();
    account.today.hasTakenBenefit = row.Int() != 0;

    Statement counter = database_.Query("SELECT is_daily, position, value FROM counters WHERE account = ?", id);
    while (counter.Step()) {
        Counters& counters = counter.Int() ? account.today.counters : account.counters;
        // Read into a variable first: in an assignment the right side is evaluated first, so a
        // read inside at() would get the value column instead.
        const int position = counter.Int();
        counters.values.at(position) = counter.Int();
    }
    Statement item = database_.Query("SELECT is_daily, item FROM items WHERE account = ?", id);
    while (item.Step()) {
        std::set<int>& items = item.Int() ? account.today.claimed : account.items;
        items.insert(item.Int());
    }
    // On a new day only the number is set and the rest of today starts afresh. This must follow
    // the loops, or they would fill the new day with old rows. It reaches the database only if
    // Save follows.
    if (const std::int64_t today = clock_.Today(); account.today.number < today) account.today = {today};
    return account;
}

// Loading inside the transaction keeps other writers out between the read and the write. If change
// throws, nothing is stored. It must not call Change or Create itself, since SQLite does not nest
// BEGIN.
Account AccountStore::Change(AccountId id, const std::function<void(Account&)>& change) {
    Transaction transaction(database_);
    Account account = Load(id);
    change(account);
    Save(account);
    transaction.Commit();
    return account;
}

void AccountStore::Save(Account& account) {
    // However the count has changed: a battery is charging exactly while there is room for one.
    if (account.balance.battery >= settings_.batteries.full) {
        account.chargeStart = 0;
    } else if (account.chargeStart == 0) {
        // A start that is already set is kept. With full at 5, going from 5 to 4 sets it, and
        // going from 4 to 3 does not restart the countdown.
        account.chargeStart = clock_.CalendarSeconds();
    }
    database_.Run(
        "UPDATE accounts SET gold = ?, diamond = ?, battery = ?, level = ?, exp = ?, charge_start = ?,"
        " next_ad_time = ?, clock_offset = ?, day = ?, ads_watched = ?, has_taken_benefit = ? WHERE id = ?",
        account.balance.gold, account.balance.diamond, account.balance.battery, account.level, account.exp,
        account.chargeStart, account.nextAdTime, account.clockOffset, account.today.number, account.today.adsWatched,
        account.today.hasTakenBenefit, account.id);
    // Replacing all rows also drops removed items and counters that are back at zero. It relies on
    // the caller's transaction, without which a failure here would lose them.
    database_.Run("DELETE FROM counters WHERE account = ?", account.id);
    database_.Run("DELETE FROM items WHERE account = ?", account.id);
    SaveHoldings(account.id, false, account.counters, account.items);
    SaveHoldings(account.id, true, account.today.counters, account.today.claimed);
}

void AccountStore::SaveHoldings(AccountId id, bool isDaily, const Counters& counters, const std::set<int>& items) {
    for (int position = 0; position < kCounterCount; ++position) {
        const int value = counters.values[position];
        if (value != 0) database_.Run("INSERT INTO counters VALUES (?, ?, ?, ?)", id, isDaily, position, value);
    }
    for (int item : items) database_.Run("INSERT INTO items VALUES (?, ?, ?)", id, isDaily, item);
}

}  // namespace server
