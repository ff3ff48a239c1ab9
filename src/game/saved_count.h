#pragma once

#include "game/saturating.h"
#include "platform/storage/prefs.h"

#include <algorithm>
#include <string_view>

namespace fangrove {

/// Never negative, whatever the save holds.
inline int ReadSavedCount(std::string_view key) {
    return std::max(Prefs::GetInt(key), 0);
}

inline void IncrementSavedCount(std::string_view key) {
    Prefs::SetInt(key, SaturatingAdd(ReadSavedCount(key), 1));
}

} // namespace fangrove
