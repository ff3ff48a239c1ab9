#pragma once

#include "platform/storage/sqlite_database.h"

#include <filesystem>
#include <optional>
#include <string>

namespace fangrove {

/// Keeps the preferences in the table prefs(key, value) of `prefs.db`. It never writes over a file
/// that it could not read: a damaged one, whether found at start or later, is set aside as soon as
/// the disk allows, and an unreadable one is left alone.
class SqliteStorage : public PrefStorage {
public:
    explicit SqliteStorage(const std::filesystem::path& folder);

    std::optional<PrefValues> ReadIfChanged() override;
    /// Tells every failure by its result, and throws none.
    bool Commit(const PrefChanges& changes) override;
    bool NeedsEverything() const override { return needsEverything; }

private:
    void Connect();
    PrefValues ReadFirstTime();
    PrefValues BeginAfterDamage(const SqliteError& error);
    /// For damage found after the first read, while the game holds what it read before.
    void BeginAgainAfterDamage(const SqliteError& error);
    /// Renames the damaged save, unless the disk is read-only just now.
    bool SetAside();
    void ReportCannotSave(const char* reason);

    std::filesystem::path path;
    std::optional<SqliteDatabase> database;
    std::vector<SqliteDatabase::Row> seenVersion;
    /// Why the save must be set aside before a new one can be written in its place.
    std::optional<std::string> damage;
    bool hasRead = false;
    /// From damage found after the first read until a commit has written everything.
    bool needsEverything = false;
    bool mustNotWrite = false;
    bool hasReported = false;
    bool hasReportedDamage = false;
};

} // namespace fangrove
