#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace fangrove {

/// Names a text of the language files.
enum class TextKey {
#define TEXT_KEY(name) name,
#include "game/text/text_keys.inc"
#undef TEXT_KEY
};

/// Each key as the files spell it.
inline constexpr auto textKeyNames = std::to_array<std::string_view>({
#define TEXT_KEY(name) #name,
#include "game/text/text_keys.inc"
#undef TEXT_KEY
});

constexpr std::string_view NameOf(TextKey key) {
    return textKeyNames.at(static_cast<std::size_t>(key));
}

/// Steps through a numbered group, as in `TextKey::COMMON_LEVEL0_NAME + levelId`.
constexpr TextKey operator+(TextKey first, int offset) {
    return static_cast<TextKey>(static_cast<int>(first) + offset);
}

} // namespace fangrove
