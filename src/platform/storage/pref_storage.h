#pragma once

#include <map>
#include <optional>
#include <string>
#include <variant>

namespace fangrove {

using PrefValue = std::variant<int, float, std::string>;
using PrefValues = std::map<std::string, PrefValue, std::less<>>;

/// What has changed since the last commit.
struct PrefChanges {
    /// Everything stored is deleted first.
    bool clear = false;
    /// No value deletes the key.
    std::map<std::string, std::optional<PrefValue>> values;

    bool IsEmpty() const { return !clear && values.empty(); }
    void ApplyTo(PrefValues& target) const;
};

/// Where the preferences last from one run to the next.
class PrefStorage {
public:
    virtual ~PrefStorage() = default;
    /// Everything stored, on the first call and whenever another process has changed it since.
    virtual std::optional<PrefValues> ReadIfChanged() = 0;
    /// All of the changes or, returning false, none.
    virtual bool Commit(const PrefChanges& changes) = 0;
    /// Whether the save has been begun afresh while the game runs, so that the next commit must
    /// clear it and write everything that the game holds, not only what has changed.
    virtual bool NeedsEverything() const { return false; }
};

} // namespace fangrove
