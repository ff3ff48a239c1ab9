#pragma once

#include "gui/bitmap_font.h"

#include <string>
#include <string_view>

namespace fangrove {

/// Fills a font's metrics, glyphs and kerning from a one-page description in the BMFont text
/// format, and returns the page's file name. Throws std::invalid_argument, saying which line or
/// field is wrong, when the description is unusable or promises more than it holds.
std::string ReadFontDescription(std::string_view description, BitmapFont& font);

/// Reads a description, such as "fonts/english.fnt", and decodes the page beside it at once, so
/// that a damaged font stops the game before it shows blank labels. Throws AssetError.
void LoadFont(const std::string& path, BitmapFont& font);

} // namespace fangrove
