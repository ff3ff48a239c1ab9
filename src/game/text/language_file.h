#pragma once

#include <string>
#include <string_view>

namespace fangrove {

/// Reads a language file of the build, such as "texts/english.txt", without any byte-order mark.
/// Only a file that is missing or is not UTF-8 text stops the game at start: it throws AssetError,
/// naming the file. A file that lacks texts is read as it stands, and the localisation reports each
/// key that it lacks.
std::string LoadLanguageFile(std::string_view path);

} // namespace fangrove
