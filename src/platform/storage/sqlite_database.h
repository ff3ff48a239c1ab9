#pragma once

#include "platform/storage/pref_storage.h"

#include <memory>
#include <stdexcept>
#include <vector>

struct sqlite3;

namespace fangrove {

class SqliteError : public std::runtime_error {
public:
    SqliteError(int code, const char* message) : runtime_error(message), code(code) {}

    /// The file is not a sound database of ours, as opposed to being out of reach just now.
    bool MeansDamage() const;

private:
    int code;
};

/// One connection. Every operation throws SqliteError on failure.
class SqliteDatabase {
public:
    enum class Access {
        ReadWrite,
        /// Needs no write access, even to the folder, and sees no later changes.
        Snapshot,
    };

    /// A value that no preference can hold is left empty.
    using Row = std::vector<std::optional<PrefValue>>;

    SqliteDatabase(const std::string& path, Access access);

    std::vector<Row> Run(const char* sql, const std::vector<PrefValue>& parameters = {});
    /// Throws unless SQLite finds the whole file sound.
    void CheckIntegrity();

private:
    void Check(int result) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
};

} // namespace fangrove
