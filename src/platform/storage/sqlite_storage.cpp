/*
 * Keeps the preferences in one SQLite table, read whole and written as sets of changes in a
 * transaction. The first read connects, or falls back to a read-only snapshot if that fails
 * without damage. A damaged save is renamed, not deleted, and an empty one takes its place. When
 * damage turns up after the first read, needsEverything asks the caller for a commit with all its
 * values. Errors drop the connection, and the next Commit makes a new one.
 */
#include "platform/storage/sqlite_storage.h"

#include "platform/core/log.h"

#include <utility>

namespace fangrove {

namespace {

namespace fs = std::filesystem;

PrefValues ReadAll(SqliteDatabase& database) {
    PrefValues values;
    for (const auto& row : database.Run("SELECT key, value FROM prefs")) {
        const auto& key = row[0];
        const auto& value = row[1];
        // A row whose key is not text, or whose value no preference can hold, is skipped.
        if (key && value && std::holds_alternative<std::string>(*key))
            values[std::get<std::string>(*key)] = *value;
    }
    return values;
}

void WriteAll(SqliteDatabase& database, const PrefChanges& changes) {
    // Takes the write lock at the start, so that waiting for another process happens here and not
    // halfway through. There is no rollback on a throw: the caller must close the connection.
    database.Run("BEGIN IMMEDIATE");
    if (changes.clear)
        database.Run("DELETE FROM prefs");
    for (const auto& [key, value] : changes.values) {
        if (value)
            database.Run("REPLACE INTO prefs(key, value) VALUES(?, ?)", {key, *value});
        else
            database.Run("DELETE FROM prefs WHERE key = ?", {key});
    }
    database.Run("COMMIT");
}

/// False also when the system cannot tell.
bool IsAbsent(const fs::path& path) {
    std::error_code error;
    return fs::status(path, error).type() == fs::file_type::not_found;
}

/// The first of prefs.damaged-1.db, prefs.damaged-2.db and so on that nothing is called, even a
/// broken link, or nothing while the folder cannot be searched.
std::optional<fs::path> FreeNameBeside(const fs::path& save) {
    for (int number = 1;; ++number) {
        fs::path name = save.parent_path() / fmt::format("prefs.damaged-{}.db", number);
        std::error_code error;
        if (fs::symlink_status(name, error).type() == fs::file_type::not_found)
            return name;
        if (error)
            return std::nullopt;
    }
}

} // namespace

SqliteStorage::SqliteStorage(const fs::path& folder) : path(folder / "prefs.db") {}

void SqliteStorage::Connect() {
    std::error_code ignored;
    // A failure here needs no handling of its own, since opening the database then fails and
    // throws.
    fs::create_directories(path.parent_path(), ignored);
    SqliteDatabase opened(path, SqliteDatabase::Access::ReadWrite);
    opened.CheckIntegrity();
    opened.Run("PRAGMA journal_mode = WAL");
    opened.Run("PRAGMA synchronous = FULL");
    // The value column has no type, so SQLite converts nothing and an int, a float or a text comes
    // back as what it was.
    opened.Run("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)");
    // Kept only once every step has succeeded, so a half-prepared connection is not used.
    database = std::move(opened);
    // Version numbers can be compared only within one connection, so the next read must take
    // everything.
    seenVersion.clear();
}

std::optional<PrefValues> SqliteStorage::ReadIfChanged() {
    if (!std::exchange(hasRead, true))
        return ReadFirstTime();
    if (!database)
        return std::nullopt;
    try {
        // This number changes when another connection commits, but not for commits made through
        // this one.
        auto version = database->Run("PRAGMA data_version");
        if (version == seenVersion)
            return std::nullopt;
        // Noted before the values are read: a commit that falls between the two gives a new number
        // next time, and so costs a second read but is not missed.
        seenVersion = std::move(version);
        return ReadAll(*database);
    } catch (const SqliteError& error) {
        database.reset();
        if (error.MeansDamage())
            BeginAgainAfterDamage(error);
        return std::nullopt;
    }
}

PrefValues SqliteStorage::ReadFirstTime() {
    try {
        Connect();
        return ReadAll(*database);
    } catch (const SqliteError& error) {
        database.reset();
        if (error.MeansDamage())
            return BeginAfterDamage(error);
    }
    // With no file there is nothing to protect, so later commits may still try to create one.
    if (IsAbsent(path))
        return {};
    try {
        // On a read-only or full disk the usual connection fails, since it needs files of its own.
        SqliteDatabase snapshot(path, SqliteDatabase::Access::Snapshot);
        snapshot.CheckIntegrity();
        // A full disk can stop a new save before its table is made; it holds nothing yet.
        if (snapshot.Run("SELECT name FROM sqlite_master").empty())
            return {};
        return ReadAll(snapshot);
    } catch (const SqliteError& error) {
        std::error_code unknown;
        // On an error file_size returns the largest value, not 0, so only a file that is really
        // empty passes.
        if (fs::file_size(path, unknown) == 0)
            return {};
        if (error.MeansDamage())
            return BeginAfterDamage(error);
        // Commit refuses to write from now on, so that a save which may be intact is not replaced
        // by an almost empty one.
        mustNotWrite = true;
        Log::Warning("The saved game {} cannot be read ({}), so it is left as it is.",
                     path.string(), error.what());
        return {};
    }
}

PrefValues SqliteStorage::BeginAfterDamage(const SqliteError& error) {
    // Whatever may still be read from the damaged save, the new one begins empty.
    damage = error.what();
    SetAside();
    return {};
}

// Unlike BeginAfterDamage, this runs when the game already holds values, so the new save must be
// given all of them.
void SqliteStorage::BeginAgainAfterDamage(const SqliteError& error) {
    database.reset();
    damage = error.what();
    needsEverything = true;
    SetAside();
}

bool SqliteStorage::SetAside() {
    const std::optional<fs::path> aside = FreeNameBeside(path);
    std::error_code failure;
    if (aside)
        fs::rename(path, *aside, failure);
    if (!aside || failure) {
        if (!std::exchange(hasReportedDamage, true))
            Log::Warning("The saved game is damaged ({}). A new one is begun, and will be saved "
                         "once the old one can be kept as {}.",
                         *damage,
                         aside.value_or(path.parent_path() / "prefs.damaged-N.db").string());
        return false;
    }
    // SQLite finds these files by name. Left behind, the old log would lie beside the new
    // database; moved along, it stays with the save it belongs to. Either may not exist, so a
    // failure is ignored.
    for (const char* companion : {"-wal", "-shm"})
        fs::rename(path.string() + companion, aside->string() + companion, failure);
    Log::Warning("The saved game is damaged ({}). It has been kept as {}, and a new one begun.",
                 *damage, aside->string());
    damage.reset();
    hasReportedDamage = false;
    return true;
}

bool SqliteStorage::Commit(const PrefChanges& changes) {
    if (mustNotWrite) {
        ReportCannotSave("it could not be read");
        return false;
    }
    // Damage stays recorded until the rename works, so each commit tries that again before
    // anything is written at the old path.
    if (damage && !SetAside()) {
        ReportCannotSave("the damaged one cannot be set aside");
        return false;
    }
    try {
        if (!database)
            Connect();
        WriteAll(*database, changes);
        // Only a commit that clears first carries the full set of values; a partial one leaves the
        // request standing.
        if (changes.clear)
            needsEverything = false;
        // A success lets the next failure be logged again.
        hasReported = false;
        return true;
    } catch (const SqliteError& error) {
        // Closing rolls the transaction back, and a new connection will see a disk that has mended.
        database.reset();
        if (error.MeansDamage())
            BeginAgainAfterDamage(error);
        else
            ReportCannotSave(error.what());
        return false;
    }
}

void SqliteStorage::ReportCannotSave(const char* reason) {
    // Logs the first of a run of failures only, as commits are retried again and again.
    if (!std::exchange(hasReported, true))
        Log::Warning("Progress cannot be saved to {} for now ({}). The game plays on.",
                     path.string(), reason);
}

} // namespace fangrove
