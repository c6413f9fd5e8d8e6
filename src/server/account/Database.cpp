/*
 * Wraps a SQLite connection, its statements and its transactions in objects that release them when
 * destroyed. Query prepares and binds, Step runs the statement or fetches a row, and the columns
 * are then read from left to right. Statements must be gone before their Database, because
 * sqlite3_close refuses while any remain.
 */
#include "server/account/Database.h"

#include <sqlite3.h>

namespace server {
namespace {

constexpr int kBusyMilliseconds = 2000;

void Check(sqlite3* database, int result) {
    if (result != SQLITE_OK) throw DatabaseError(sqlite3_errmsg(database));
}

}  // namespace

Statement::Statement(sqlite3* database, const char* sql) : database_(database), statement_(nullptr, sqlite3_finalize) {
    sqlite3_stmt* statement = nullptr;
    Check(database_, sqlite3_prepare_v2(database_, sql, -1, &statement, nullptr));
    statement_.reset(statement);
}

void Statement::Bind(std::int64_t value) {
    Check(database_, sqlite3_bind_int64(statement_.get(), ++boundCount_, value));
}

void Statement::Bind(std::string_view text) {
    // SQLITE_TRANSIENT makes SQLite copy the text, so the caller's may be gone before Step runs.
    Check(database_, sqlite3_bind_text(statement_.get(), ++boundCount_, text.data(), static_cast<int>(text.size()),
                                       SQLITE_TRANSIENT));
}

bool Statement::Step() {
    column_ = 0;
    const int result = sqlite3_step(statement_.get());
    // Check does not fit here, since success is SQLITE_ROW or SQLITE_DONE and not SQLITE_OK.
    if (result != SQLITE_ROW && result != SQLITE_DONE) throw DatabaseError(sqlite3_errmsg(database_));
    return result == SQLITE_ROW;
}

std::int64_t Statement::Int64() {
    return sqlite3_column_int64(statement_.get(), column_++);
}

std::string Statement::Text() {
    const unsigned char* text = sqlite3_column_text(statement_.get(), column_++);
    return text ? reinterpret_cast<const char*>(text) : "";
}

Database::Database(const std::string& file) : database_(nullptr, sqlite3_close) {
    sqlite3* database = nullptr;
    const int result = sqlite3_open(file.c_str(), &database);
    // SQLite may hand out a connection even when opening fails, so it is owned before the throw.
    database_.reset(database);
    if (result != SQLITE_OK) throw DatabaseError(file + ": " + sqlite3_errstr(result));
    sqlite3_busy_timeout(database, kBusyMilliseconds);
    // SQLite keeps foreign_keys per connection, so it is set at each opening.
    RunScript("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA foreign_keys = ON");
}

void Database::RunScript(const char* sql) {
    Check(database_.get(), sqlite3_exec(database_.get(), sql, nullptr, nullptr, nullptr));
}

std::int64_t Database::LastInsertedId() const {
    return sqlite3_last_insert_rowid(database_.get());
}

Transaction::Transaction(Database& database) : database_(database) {
    // IMMEDIATE takes the write lock now, so a later write need not upgrade a read lock, which can
    // fail.
    database_.RunScript("BEGIN IMMEDIATE");
}

Transaction::~Transaction() {
    // Not RunScript, which could throw out of the destructor.
    if (!isCommitted_) sqlite3_exec(database_.database_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void Transaction::Commit() {
    database_.RunScript("COMMIT");
    // Set only after COMMIT succeeds, so that a failed one is rolled back.
    isCommitted_ = true;
}

}  // namespace server
