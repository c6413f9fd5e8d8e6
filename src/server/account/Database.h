// A thin layer over SQLite. Values reach a statement only as bound parameters. Failures throw DatabaseError.
#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace server {

class DatabaseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Statement {
public:
    Statement(sqlite3* database, const char* sql);

    void Bind(std::int64_t value);
    void Bind(std::string_view text);
    // Moves on to the next row; false when there is none.
    bool Step();
    // Each reads the row's next column.
    std::int64_t Int64();
    int Int() { return static_cast<int>(Int64()); }
    std::string Text();

private:
    sqlite3* database_;
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement_;
    int boundCount_ = 0;
    int column_ = 0;
};

class Database {
public:
    // Makes the file if it is missing. ":memory:" is a database that is not kept.
    explicit Database(const std::string& file);

    void RunScript(const char* sql);
    template <class... Values>
    Statement Query(const char* sql, const Values&... values) {
        Statement statement(database_.get(), sql);
        (statement.Bind(values), ...);
        return statement;
    }
    template <class... Values>
    void Run(const char* sql, const Values&... values) {
        Query(sql, values...).Step();
    }
    std::int64_t LastInsertedId() const;

private:
    friend class Transaction;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database_;
};

// Undoes everything since it was made, unless it is committed. Once Commit has returned, the changes are on the disk.
class Transaction {
public:
    explicit Transaction(Database& database);
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    ~Transaction();

    void Commit();

private:
    Database& database_;
    bool isCommitted_ = false;
};

}  // namespace server
