#pragma once

#include "platform/core/service.h"
#include "platform/storage/pref_storage.h"

#include <memory>
#include <optional>
#include <string_view>

namespace fangrove {

/// The preference store. A frame's writes are saved together. A key that is absent, or holds a
/// value of another type, reads as the fallback.
class Prefs : Service<Prefs> {
public:
    /// With no storage the values last only as long as this object.
    explicit Prefs(std::unique_ptr<PrefStorage> prefStorage);
    ~Prefs();

    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetString(std::string_view key, const std::string& fallback = {});
    static bool Has(std::string_view key) { return Current().values.contains(key); }

    static void SetInt(std::string_view key, int value) { Set(key, value); }
    static void SetFloat(std::string_view key, float value) { Set(key, value); }
    static void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }
    static void Delete(std::string_view key);
    static void DeleteAll();

    /// Takes up what another running copy of the game has saved.
    void Refresh();
    /// Changes that cannot be saved now are kept and tried again a little later. Says whether
    /// what it tried to save was saved, and nothing when it had nothing to try. A failure to save
    /// is told only by that, since the last commit runs at shutdown.
    std::optional<bool> Commit(double now);

private:
    friend Service;

    static void Set(std::string_view key, PrefValue value);
    /// Clears the store and writes every value.
    PrefChanges Everything() const;
    bool Save();

    std::unique_ptr<PrefStorage> storage;
    PrefValues values;
    PrefChanges unsaved;
    double nextAttempt = 0;
};

} // namespace fangrove
