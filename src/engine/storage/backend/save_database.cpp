/*
 * Keeps records and preferences in two tables of a SQLite file. Read checks the file and loads
 * everything; Write puts only the changed keys, in one transaction that is rolled back on a
 * DatabaseError. Both go through Statement, which owns a prepared statement, and Check, which
 * turns SQLite's error codes into exceptions.
 */
#include "engine/storage/backend/save_database.h"

#include <algorithm>
#include <limits>

#include <sqlite3.h>

namespace engine {
namespace {

// IMMEDIATE takes the write lock at once, so a busy database fails here and not halfway. The value
// of a preference has no declared type, so SQLite keeps it as the integer, float or text that was
// bound, and Statement::Value can tell them apart.
constexpr const char* kBeginWrite = R"(
    BEGIN IMMEDIATE;
    CREATE TABLE IF NOT EXISTS records (key TEXT PRIMARY KEY, value TEXT) WITHOUT ROWID;
    CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID;)";

// Our statements are fixed, so a plain error means that the file's tables are not ours.
int Check(sqlite3* connection, int result) {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return result;
    // Other failures, such as a full disk or a locked database, say nothing against the file's
    // contents.
    const bool damaged = result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
    throw DatabaseError(sqlite3_errmsg(connection), damaged);
}

void Execute(sqlite3* connection, const char* sql) {
    Check(connection, sqlite3_exec(connection, sql, nullptr, nullptr, nullptr));
}

class Statement {
public:
    Statement(sqlite3* connection, const char* sql) : connection_(connection) {
        // A failed prepare leaves statement_ null, so nothing leaks when the throw skips the
        // destructor.
        Check(connection, sqlite3_prepare_v2(connection, sql, -1, &statement_, nullptr));
    }
    ~Statement() { sqlite3_finalize(statement_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // False once the rows run out. A statement that returns no rows is carried out whole by this
    // one step.
    bool NextRow() { return Check(connection_, sqlite3_step(statement_)) == SQLITE_ROW; }

    template <typename... Values>
    void Run(const Values&... values) {
        // SQLite counts parameters from 1: Run(key, value) binds the key at 1 and the value at 2.
        int index = 0;
        (Check(connection_, Bind(++index, values)), ...);
        NextRow();
        // A statement that has been stepped takes no new values until it is reset.
        sqlite3_reset(statement_);
    }

    std::string Text(int column) const {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
        // The size is asked for after the text, since fetching the text may convert the value. A
        // NULL becomes an empty string.
        return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement_, column))) : std::string();
    }

    PreferenceValue Value(int column) const {
        switch (sqlite3_column_type(statement_, column)) {
            case SQLITE_INTEGER: return Narrow<int>(sqlite3_column_int64(statement_, column));
            case SQLITE_FLOAT: return Narrow<float>(sqlite3_column_double(statement_, column));
            default: return Text(column);
        }
    }

private:
    template <typename T, typename Wide>
    static T Narrow(Wide value) {
        // SQLite's numbers are 64 bits wide. One outside T's range is held at the limit:
        // 3000000000 reads as the int 2147483647.
        return static_cast<T>(std::clamp<Wide>(value, std::numeric_limits<T>::lowest(), std::numeric_limits<T>::max()));
    }

    int Bind(int index, int value) { return sqlite3_bind_int(statement_, index, value); }
    int Bind(int index, float value) { return sqlite3_bind_double(statement_, index, value); }
    int Bind(int index, const std::string& value) {
        // SQLITE_STATIC means that SQLite keeps the pointer and makes no copy. The string must
        // outlive the step, as Run's arguments do.
        return sqlite3_bind_text(statement_, index, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
    }

    sqlite3* connection_;
    sqlite3_stmt* statement_ = nullptr;
};

}  // namespace

SaveDatabase::SaveDatabase(const std::filesystem::path& file) : connection_(nullptr, sqlite3_close) {
    sqlite3* connection = nullptr;
    const int result = sqlite3_open(file.c_str(), &connection);
    // Even a failed open usually yields a connection that must be closed, so it is owned before
    // the check can throw.
    connection_.reset(connection);
    Check(connection, result);
    // Makes a commit wait until its data is synced to the disk.
    Execute(connection, "PRAGMA synchronous = FULL");
}

SaveContents SaveDatabase::Read() {
    CheckIntegrity();
    SaveContents contents;
    // A new file has no tables, and selecting from a missing one is a plain error, which Check
    // would report as damage.
    if (!HasTables()) return contents;
    for (Statement row(connection_.get(), "SELECT key, value FROM records"); row.NextRow();) {
        contents.records[row.Text(0)] = row.Text(1);
    }
    for (Statement row(connection_.get(), "SELECT key, value FROM preferences"); row.NextRow();) {
        contents.preferences[row.Text(0)] = row.Value(1);
    }
    return contents;
}

void SaveDatabase::Write(const SaveContents& contents, const SaveChanges& changes) {
    try {
        Execute(connection_.get(), kBeginWrite);
        WriteChanges(contents, changes);
        Execute(connection_.get(), "COMMIT");
    } catch (const DatabaseError&) {
        // Not checked: if BEGIN was what failed there is nothing to roll back, and a second error
        // would hide the first.
        sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

bool SaveDatabase::HasTables() { return Statement(connection_.get(), "SELECT 1 FROM sqlite_master").NextRow(); }

void SaveDatabase::CheckIntegrity() {
    // Gives a single row, either "ok" or the first problem found.
    Statement verdict(connection_.get(), "PRAGMA integrity_check(1)");
    if (verdict.NextRow() && verdict.Text(0) != "ok") throw DatabaseError(verdict.Text(0), true);
}

void SaveDatabase::WriteChanges(const SaveContents& contents, const SaveChanges& changes) {
    Statement putRecord(connection_.get(), "REPLACE INTO records (key, value) VALUES (?, ?)");
    // Records are only added or replaced. Each changed key must be in contents, or at() throws
    // std::out_of_range.
    for (const std::string& key : changes.records) putRecord.Run(key, contents.records.at(key));

    Statement putPreference(connection_.get(), "REPLACE INTO preferences (key, value) VALUES (?, ?)");
    Statement deletePreference(connection_.get(), "DELETE FROM preferences WHERE key = ?");
    for (const std::string& key : changes.preferences) {
        // A changed key that contents no longer holds is a deleted preference.
        if (const auto entry = contents.preferences.find(key); entry != contents.preferences.end()) {
            // The visit passes the value in its own type, which picks the matching Bind.
            std::visit([&](const auto& value) { putPreference.Run(key, value); }, entry->second);
        } else {
            deletePreference.Run(key);
        }
    }
}

}  // namespace engine
