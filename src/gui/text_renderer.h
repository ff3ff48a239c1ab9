#pragma once

#include "gui/bitmap_font.h"

#include <set>
#include <string>

namespace fangrove {

/// Draws single lines in the GUI pass, from font maps that hold the characters "!" to "z".
///
/// A line's anchor point is in GUI pixels. `jstX` and `jstY` say where it lies in the line's
/// rectangle, which is returned: 0 is the left or top edge, 1 the right or bottom. In the colours,
/// 0.5 is neutral in all four channels.
class TextRenderer : public Component {
public:
    std::string fontMapFilesSmallLow;
    std::string fontMapFilesMediumLow;
    std::string fontMapFilesLargeLow;
    std::string fontMapFilesSmallHigh;
    std::string fontMapFilesMediumHigh;
    std::string fontMapFilesLargeHigh;
    /// Draws any line that the maps cannot cover. Without it, such characters are left out.
    Handle<BitmapFont> fallbackFont;
    Color baseColor = Color::FromBytes(127, 114, 68, 127);

    /// Loaded at the start.
    TexturePtr fontMapSmall;
    TexturePtr fontMapMedium;
    TexturePtr fontMapLarge;

    /// Throws when there is no map.
    Rect DrawTextLine(const TexturePtr& fontMap, Color color, float posX, float posY, float scale,
                      std::string_view txt, float jstX, float jstY);
    Rect DrawTextLineSmall(Color color, float offx, float offy, float scale, std::string_view txt,
                           float jstX, float jstY);
    Rect DrawTextLineSmall(float opacity, float offx, float offy, float scale, std::string_view txt,
                           float jstX, float jstY);
    Rect DrawTextLineMedium(Color color, float offx, float offy, float scale, std::string_view txt,
                            float jstX, float jstY);
    Rect DrawTextLineMedium(float opacity, float offx, float offy, float scale,
                            std::string_view txt, float jstX, float jstY);
    Rect DrawTextLineLarge(float opacity, float offx, float offy, float scale, std::string_view txt,
                           float jstX, float jstY);

    /// `baseColor` at an opacity.
    Color Faded(float opacity) const { return baseColor.WithAlpha(baseColor.a * opacity); }
    /// In pixels, as the line would be drawn.
    float LineWidth(std::string_view txt, float scale);
    static float LineHeight(float scale);
    /// `scale`, or less where the line would be wider than `maxWidth` pixels.
    float FitScale(std::string_view txt, float scale, float maxWidth);
    /// In widths of a map. Characters that the maps lack count for nothing.
    float TextWidth(std::u32string_view characters);
    /// Once for each character.
    void LogUnknownChar(char32_t c);

private:
    void Start() override;

    bool NeedsFallback(std::u32string_view characters) const;
    void DrawFromMap(const TexturePtr& fontMap, Color color, Vec2 topLeft, float pixelScale,
                     std::u32string_view characters);

    std::set<char32_t> loggedUnknownChars;
};

} // namespace fangrove
