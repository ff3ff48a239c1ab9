#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace fangrove {

/// What makes a language file of the build unfit to play with, or nothing. It must be UTF-8 text
/// that ends with a line break and has a line for every one of the keys.
std::optional<std::string> FindLanguageFault(std::string_view text,
                                             std::span<const std::string_view> keys);

/// Reads a language file of the build, such as "texts/english.txt", without any byte-order mark,
/// and makes sure that it is whole, so that a damaged one stops the game at start rather than
/// showing "[MISSING!]". Throws AssetError, naming the file.
std::string LoadLanguageFile(std::string_view path);

} // namespace fangrove
