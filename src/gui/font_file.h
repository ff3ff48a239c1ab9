#pragma once

#include "gui/bitmap_font.h"

#include <string>
#include <string_view>

namespace fangrove {

/// Fills a font's metrics, glyphs and kerning from a one-page description in the BMFont text
/// format, and returns the page's file name. Throws when the description is unusable.
std::string ReadFontDescription(std::string_view description, BitmapFont& font);

/// Reads a description, such as "fonts/english.fnt", and the page beside it. Throws AssetError.
void LoadFont(const std::string& path, BitmapFont& font);

} // namespace fangrove
