#pragma once

#include "platform/storage/sqlite_database.h"

#include <filesystem>

namespace fangrove {

/// Keeps the preferences in the table prefs(key, value) of `prefs.db`. It never writes over a file
/// that it could not read: a damaged one is set aside, and an unreadable one is left alone.
class SqliteStorage : public PrefStorage {
public:
    explicit SqliteStorage(const std::filesystem::path& folder);

    std::optional<PrefValues> ReadIfChanged() override;
    bool Commit(const PrefChanges& changes) override;

private:
    void Connect();
    PrefValues ReadFirstTime();
    void SetAside(const SqliteError& damage);
    void ReportCannotSave(const char* reason);

    std::filesystem::path path;
    std::optional<SqliteDatabase> database;
    std::vector<SqliteDatabase::Row> seenVersion;
    bool hasRead = false;
    bool mustNotWrite = false;
    bool hasReported = false;
};

} // namespace fangrove
