/*
 * Wraps one SQLite connection. The constructor turns the path into a URI, opens it for writing or
 * as a read-only snapshot, and sets the waiting time for locks. Run prepares a statement, binds
 * its parameters, steps it to the end and gathers the rows, while Check turns a failing result
 * code into a SqliteError.
 */
#include "platform/storage/sqlite_database.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include <filesystem>
#include <utility>

namespace fangrove {

namespace {

/// Another copy of the game holds the lock only for as long as one commit takes.
constexpr int busyTimeoutMs = 1000;

// Escapes the characters that have a meaning in a URI, so that they stay part of the file name:
// "a?b" becomes "file:a%3Fb".
std::string FileUri(const std::string& path) {
    std::string uri = "file:";
    for (const char c : path)
        uri += c == '?' || c == '#' || c == '%' ? fmt::format("%{:02X}", int{c}) : std::string{c};
    return uri;
}

/// After a crash the newest commits are still in the write-ahead log, which "immutable" ignores.
const char* SnapshotOptions(const std::string& path) {
    // An error while looking counts as no log, since exists then returns false.
    std::error_code absent;
    return std::filesystem::exists(path + "-wal", absent) ? "?vfs=unix-none" : "?immutable=1";
}

int Bind(sqlite3_stmt* statement, int index, const PrefValue& value) {
    if (const auto* whole = std::get_if<int>(&value))
        return sqlite3_bind_int(statement, index, *whole);
    if (const auto* real = std::get_if<float>(&value))
        return sqlite3_bind_double(statement, index, *real);
    const auto& text = std::get<std::string>(value);
    // The null destructor tells SQLite not to copy the text, so the parameter must stay alive and
    // unchanged until the statement is done. Run ensures that by holding its parameters
    // throughout.
    return sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), nullptr);
}

std::optional<PrefValue> Column(sqlite3_stmt* statement, int index) {
    switch (sqlite3_column_type(statement, index)) {
    case SQLITE_INTEGER:
        // A whole number beyond the range of int, such as 3000000000, is left empty and not cut
        // down.
        if (const auto whole = sqlite3_column_int64(statement, index); std::in_range<int>(whole))
            return static_cast<int>(whole);
        return std::nullopt;
    case SQLITE_FLOAT:
        return static_cast<float>(sqlite3_column_double(statement, index));
    case SQLITE_TEXT: {
        // The text is fetched before its length, so that the byte count is that of the converted
        // text.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, index));
        return std::string(text, sqlite3_column_bytes(statement, index));
    }
    default:
        return std::nullopt;
    }
}

} // namespace

bool SqliteError::MeansDamage() const {
    // A plain error from our own fixed statements means that the table is not the one we made.
    return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR;
}

SqliteDatabase::SqliteDatabase(const std::string& path, Access access)
    : connection(nullptr, sqlite3_close) {
    const bool snapshot = access == Access::Snapshot;
    const std::string uri = FileUri(path) + (snapshot ? SnapshotOptions(path) : "");
    const int mode = snapshot ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(uri.c_str(), &opened, mode | SQLITE_OPEN_URI, nullptr);
    // SQLite can hand back a connection even when opening fails. Taking ownership before the check
    // closes it in that case, and lets Check read its message.
    connection.reset(opened);
    Check(result);
    sqlite3_busy_timeout(opened, busyTimeoutMs);
    // This keeps the log's index in memory, instead of in one more file.
    if (snapshot)
        Run("PRAGMA locking_mode = EXCLUSIVE");
}

std::vector<SqliteDatabase::Row> SqliteDatabase::Run(const char* sql,
                                                     const std::vector<PrefValue>& parameters) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(connection.get(), sql, -1, &statement, nullptr));
    // Finalizes the statement on a throw as well; sqlite3_close refuses to close a connection that
    // still has statements.
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, sqlite3_finalize);
    // SQLite counts parameters from 1, hence the increment before each bind, but columns from 0.
    int index = 0;
    for (const PrefValue& parameter : parameters)
        Check(Bind(statement, ++index, parameter));

    std::vector<Row> rows;
    int result = SQLITE_OK;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
        Row& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(statement); ++column)
            row.push_back(Column(statement, column));
    }
    // The loop ends on completion or on an error; an error throws here, and the rows read so far
    // are dropped.
    Check(result);
    return rows;
}

void SqliteDatabase::CheckIntegrity() {
    // A sound file gives exactly one row holding "ok"; anything else is a list of problems.
    if (Run("PRAGMA integrity_check") != std::vector<Row>{{PrefValue("ok")}})
        throw SqliteError(SQLITE_CORRUPT, sqlite3_errstr(SQLITE_CORRUPT));
}

void SqliteDatabase::Check(int result) const {
    // The message is that of the connection's latest call, so a result must be checked before
    // another call is made.
    if (result != SQLITE_OK && result != SQLITE_DONE)
        throw SqliteError(result, sqlite3_errmsg(connection.get()));
}

} // namespace fangrove
