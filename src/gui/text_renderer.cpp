/*
 * Measures and draws single lines of text, either glyph by glyph from a font map or wholly with
 * the fallback font. The methods for each size pick a map and pass on to DrawTextLine, which
 * measures the line, places it by its anchor and draws it. Measuring and drawing both ask
 * NeedsFallback, so the returned rectangle belongs to the path that was taken. Start has to load
 * the maps before the methods for each size can draw.
 */
#include "gui/text_renderer.h"

#include "game/cfg.h"
#include "platform/assets/assets.h"
#include "platform/core/log.h"
#include "platform/core/text.h"
#include "platform/draw/gui.h"

#include <algorithm>
#include <stdexcept>

namespace fangrove {
namespace {

constexpr char32_t firstCharacter = '!';
constexpr int columns = 6;
constexpr int rows = 15;

/// A line of this table is a column of the map.
constexpr std::array<int, std::size_t{columns} * rows> glyphWidths{
    58, 65,  78, 87, 104, 100, 48, 67, 61, 66,  84,  55,  67, 55, 75,  //
    88, 88,  88, 88, 88,  88,  88, 88, 88, 88,  55,  55,  73, 83, 75,  //
    81, 101, 96, 89, 93,  94,  84, 84, 92, 93,  57,  80,  95, 84, 103, //
    93, 96,  87, 96, 92,  87,  89, 93, 95, 113, 100, 95,  87, 68, 88,  //
    61, 82,  72, 64, 82,  88,  82, 87, 83, 74,  85,  84,  56, 58, 87,  //
    55, 109, 84, 85, 89,  87,  75, 80, 69, 84,  85,  101, 86, 85, 76};
// Turns a table entry into a fraction of the map's width: 58 for "!" becomes about 0.085.
constexpr float glyphWidthsPerMap = 683;

// In widths of a map. Glyphs overlap, since each has a margin for its outline.
constexpr float lineOffset = 0.025F;
constexpr float glyphSpacing = -0.035F;

// In map pixels, of which a line at scale 1 draws each 2.5 screen pixels wide.
constexpr float pixelsPerScale = 2.5F;
constexpr float mapWidth = 341;
constexpr float cellHeight = 1024.0F / rows;
// About 38.3 map pixels, against 68.3 for a cell. A glyph's quad is thus taller than its line, and
// the negative offsets below start it above and to the left of the line's corner.
constexpr float lineHeight = cellHeight - 30;
constexpr float cellLeft = -11.2F;
constexpr float cellTop = -8;
/// The size at which a BitmapFont looks as large as the maps' letters.
constexpr float fallbackSize = 47;

bool IsInMap(char32_t c) {
    // The 90 table entries cover "!" (33) to "z" (122).
    return c >= firstCharacter && c - firstCharacter < glyphWidths.size();
}

/// The maps keep the apostrophe's cell blank for the space.
std::u32string MapCharacters(std::string_view txt) {
    std::u32string characters = DecodeUtf8(txt);
    // The space (32) lies just below the first character of the maps, so it would count as missing
    // without this swap.
    std::ranges::replace(characters, U' ', U'\'');
    return characters;
}

// Expects a character that passed IsInMap; `at` throws for others.
float GlyphWidth(char32_t c) {
    return static_cast<float>(glyphWidths.at(c - firstCharacter)) / glyphWidthsPerMap;
}

Rect GlyphRegion(char32_t c) {
    // The map is read down each column, whereas texture coordinates rise. "A" has index 32, so it
    // is in column 2, third from the top, with its corner at (2/6, 12/15).
    const int index = static_cast<int>(c - firstCharacter);
    const Vec2 corner = Vec2(index / rows, rows - 1 - index % rows) / Vec2(columns, rows);
    return {corner.x, corner.y, GlyphWidth(c), 1.0F / rows};
}

} // namespace

void TextRenderer::Start() {
    Cfg::TryDetectResolution();
    const bool low = Cfg::useLowRes;
    // The mesh path hardly ever draws with them.
    const auto load = [](const std::string& path) {
        return Assets::FindTexture(path, Assets::Decode::WhenDrawn);
    };
    fontMapLarge = load(low ? fontMapFilesLargeLow : fontMapFilesLargeHigh);
    fontMapMedium = load(low ? fontMapFilesMediumLow : fontMapFilesMediumHigh);
    fontMapSmall = load(low ? fontMapFilesSmallLow : fontMapFilesSmallHigh);
}

Rect TextRenderer::DrawTextLine(const TexturePtr& fontMap, Color color, float posX, float posY,
                                float scale, std::string_view txt, float jstX, float jstY) {
    if (!fontMap)
        throw std::invalid_argument("Text cannot be drawn without a font map");

    const float pixelScale = scale * pixelsPerScale;
    const float width = LineWidth(txt, scale);
    const float height = LineHeight(scale);
    const Rect line{posX - width * jstX, posY - height * jstY, width, height};

    const std::u32string characters = MapCharacters(txt);
    // Takes the characters after the swap of spaces; the raw text would send each line with a
    // space to the fallback font.
    if (NeedsFallback(characters)) {
        // At scale 1 the font's size is 117.5 pixels and the line's height about 95.7, so the text
        // is centred on the line and starts some 11 pixels above its top.
        const float size = pixelScale * fallbackSize;
        // The maps' colours are neutral at 0.5, so they are doubled for the font. An alpha of 127
        // / 255 becomes nearly 1, and the clamp keeps larger ones from passing it.
        const Color tint = (color * 2).WithAlpha(Clamp01(color.a * 2));
        fallbackFont->RenderTinted({line.x, line.Center().y - size / 2},
                                   fallbackFont->LayOut(txt, Vec2(size)), tint);
    } else {
        DrawFromMap(fontMap, color, {line.x, line.y}, pixelScale, characters);
    }
    return line;
}

Rect TextRenderer::DrawTextLineSmall(Color color, float offx, float offy, float scale,
                                     std::string_view txt, float jstX, float jstY) {
    return DrawTextLine(fontMapSmall, color, offx, offy, scale, txt, jstX, jstY);
}

Rect TextRenderer::DrawTextLineSmall(float opacity, float offx, float offy, float scale,
                                     std::string_view txt, float jstX, float jstY) {
    // An opacity of 1 gives `baseColor` unchanged, whose alpha is already about 0.5; lower values
    // scale that alpha down.
    return DrawTextLineSmall(Faded(opacity), offx, offy, scale, txt, jstX, jstY);
}

Rect TextRenderer::DrawTextLineMedium(Color color, float offx, float offy, float scale,
                                      std::string_view txt, float jstX, float jstY) {
    return DrawTextLine(fontMapMedium, color, offx, offy, scale, txt, jstX, jstY);
}

Rect TextRenderer::DrawTextLineMedium(float opacity, float offx, float offy, float scale,
                                      std::string_view txt, float jstX, float jstY) {
    return DrawTextLineMedium(Faded(opacity), offx, offy, scale, txt, jstX, jstY);
}

Rect TextRenderer::DrawTextLineLarge(float opacity, float offx, float offy, float scale,
                                     std::string_view txt, float jstX, float jstY) {
    return DrawTextLine(fontMapLarge, Faded(opacity), offx, offy, scale, txt, jstX, jstY);
}

float TextRenderer::LineHeight(float scale) {
    return scale * pixelsPerScale * lineHeight;
}

float TextRenderer::LineWidth(std::string_view txt, float scale) {
    const float pixelScale = scale * pixelsPerScale;
    const std::u32string characters = MapCharacters(txt);
    if (NeedsFallback(characters))
        return fallbackFont->CalculateSize(txt, pixelScale * fallbackSize).x;
    // "A" alone at scale 1: 0.025 - 0.035 + 96 / 683 - 0.035 is about 0.096 of a map, or 81
    // pixels.
    return pixelScale * mapWidth * TextWidth(characters);
}

float TextRenderer::FitScale(std::string_view txt, float scale, float maxWidth) {
    const float width = LineWidth(txt, scale);
    // On the map path the width is proportional to the scale, so one division is enough: 400
    // pixels at scale 1 with room for 300 give 0.75.
    return width > maxWidth ? scale * maxWidth / width : scale;
}

bool TextRenderer::NeedsFallback(std::u32string_view characters) const {
    // Without a fallback font this is false even for unknown characters, and the map path then
    // leaves them out.
    return fallbackFont && !std::ranges::all_of(characters, IsInMap);
}

float TextRenderer::TextWidth(std::u32string_view characters) {
    float width = lineOffset + glyphSpacing;
    for (const char32_t c : characters) {
        // Unknown characters add no width, in step with DrawFromMap, which skips them without
        // moving the pen.
        if (IsInMap(c))
            width += GlyphWidth(c) + glyphSpacing;
        else
            LogUnknownChar(c);
    }
    return width;
}

void TextRenderer::DrawFromMap(const TexturePtr& fontMap, Color color, Vec2 topLeft,
                               float pixelScale, std::u32string_view characters) {
    Vec2 pen = topLeft + pixelScale * Vec2(cellLeft, cellTop);
    for (const char32_t c : characters) {
        if (!IsInMap(c))
            continue;
        // The glyph keeps its own width but the full height of a cell, matching the part of the
        // texture that GlyphRegion selects.
        const float width = pixelScale * mapWidth * GlyphWidth(c);
        Gui::DrawTextureRegion({pen.x, pen.y, width, pixelScale * cellHeight}, fontMap,
                               GlyphRegion(c), color);
        // Advances as TextWidth does, so that drawing keeps to the measured width. The spacing is
        // negative: at scale 1 the next quad starts about 30 pixels before this one ends.
        pen.x += width + pixelScale * mapWidth * glyphSpacing;
    }
}

void TextRenderer::LogUnknownChar(char32_t c) {
    // `insert` reports true only for a character that is new to the set. Lines are measured at
    // each draw, so the same error would otherwise be logged again and again.
    if (loggedUnknownChars.insert(c).second)
        Log::Error("Unknown char: \"{}\" numericValue: {}", EncodeUtf8({&c, 1}), DigitValue(c));
}

} // namespace fangrove
