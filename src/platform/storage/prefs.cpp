/*
 * Serves reads from values in memory and records each write twice: in those values and in a set of
 * unsaved changes. Commit hands that set to the storage and empties it only on success. Refresh
 * replaces the values with what is stored, then lays the unsaved changes over them.
 */
#include "platform/storage/prefs.h"

namespace fangrove {

namespace {

constexpr double secondsBetweenAttempts = 2;

template <class T>
T ValueOr(const PrefValues& values, std::string_view key, const T& fallback) {
    const auto found = values.find(key);
    // The type must match exactly: an int 3 read as a float gives the fallback.
    const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

} // namespace

void PrefChanges::ApplyTo(PrefValues& target) const {
    if (clear)
        target.clear();
    for (const auto& [key, value] : values) {
        if (value)
            target[key] = *value;
        else
            target.erase(key);
    }
}

Prefs::Prefs(std::unique_ptr<PrefStorage> prefStorage) : storage(std::move(prefStorage)) {
    Refresh();
}

Prefs::~Prefs() {
    // Passing nextAttempt as the time gets this last commit past the wait that follows a failure.
    Commit(nextAttempt);
}

int Prefs::GetInt(std::string_view key, int fallback) {
    return ValueOr(Current().values, key, fallback);
}

float Prefs::GetFloat(std::string_view key, float fallback) {
    return ValueOr(Current().values, key, fallback);
}

std::string Prefs::GetString(std::string_view key, const std::string& fallback) {
    return ValueOr(Current().values, key, fallback);
}

void Prefs::Set(std::string_view key, PrefValue value) {
    Current().values[std::string(key)] = value;
    Current().unsaved.values[std::string(key)] = std::move(value);
}

void Prefs::Delete(std::string_view key) {
    Current().values.erase(std::string(key));
    // The empty value stays in the change set as an order to delete the key from the storage too.
    Current().unsaved.values[std::string(key)] = std::nullopt;
}

void Prefs::DeleteAll() {
    Current().values.clear();
    // Earlier pending changes are dropped, as the clear covers them; later writes join this set
    // and are applied after it.
    Current().unsaved = {.clear = true};
}

void Prefs::Refresh() {
    if (auto stored = storage ? storage->ReadIfChanged() : std::nullopt) {
        values = std::move(*stored);
        unsaved.ApplyTo(values);
    }
}

std::optional<bool> Prefs::Commit(double now) {
    // A save begun afresh may have no changes to wait for, yet it holds nothing of this run.
    if (storage && !unsaved.clear && storage->NeedsEverything())
        unsaved = Everything();
    if (unsaved.IsEmpty() || now < nextAttempt)
        return std::nullopt;
    if (Save()) {
        unsaved = {};
        return true;
    }
    // After a failure at 10 s, calls before 12 s try nothing and the changes go on gathering.
    nextAttempt = now + secondsBetweenAttempts;
    return false;
}

PrefChanges Prefs::Everything() const {
    PrefChanges everything{.clear = true};
    for (const auto& [key, value] : values)
        everything.values.emplace(key, value);
    return everything;
}

bool Prefs::Save() {
    if (!storage)
        return true;
    // Comparing the answer before and after the commit shows whether this very commit began a new
    // save. Only then is a second try made, and only one.
    const bool wasBegunAfresh = storage->NeedsEverything();
    if (storage->Commit(unsaved))
        return true;
    // Damage found while saving begins a new save at once, which needs what the old one held.
    if (wasBegunAfresh || !storage->NeedsEverything())
        return false;
    // This stays in place if the second try fails, so the next attempt is a full one again.
    unsaved = Everything();
    return storage->Commit(unsaved);
}

} // namespace fangrove
