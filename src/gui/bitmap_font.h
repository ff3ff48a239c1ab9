#pragma once

#include "platform/draw/material.h"
#include "platform/scene/component.h"

#include <map>
#include <optional>
#include <string_view>
#include <vector>

namespace fangrove {

/// One glyph. Lengths are font pixels, and y runs downwards.
struct BitmapChar {
    int Id = 0;
    /// The top left corner of its image on the page.
    Vec2 Position{0};
    Vec2 Size{0};
    /// Of the image, from the pen and the top of the line.
    Vec2 Offset{0};
    int Page = 0;
    float XAdvance = 0;
};

struct BitmapCharKerning {
    int FirstChar = 0;
    int SecondChar = 0;
    float Amount = 0;
};

/// Distance-field glyphs, and the outlined style that they are drawn in. Texts are UTF-8.
class BitmapFont : public Component {
public:
    struct PlacedGlyph {
        /// The character asked for, which the font may lack.
        int code;
        /// From the top left of the line, y downwards.
        Rect area;
        Rect uv;
    };

    struct Line {
        std::vector<PlacedGlyph> glyphs;
        /// How far the pen has moved.
        float width = 0;
    };

    fangrove::Color Color;
    float AlphaMin = 0.49F;
    float AlphaMax = 0.51F;
    fangrove::Color ShadowColor = fangrove::Color::Black();
    float ShadowAlphaMin = 0.28F;
    float ShadowAlphaMax = 0.49F;
    Vec2 ShadowOffset{-0.05F, 0.08F};

    /// In font pixels. A text drawn at a render size is scaled by that size over this one.
    float Size = 1;
    float LineHeight = 0;
    float Base = 0;
    /// The size of one page, in pixels.
    float ScaleW = 1;
    float ScaleH = 1;
    /// Never empty: the first glyph stands in for any that is missing.
    std::vector<BitmapChar> Chars;
    /// Where each page lies in `PageAtlas`, in texture coordinates.
    std::vector<Rect> PageOffsets;
    TexturePtr PageAtlas;
    std::vector<BitmapCharKerning> Kernings;
    std::optional<Shader> fontShader;

    const BitmapChar& GetBitmapChar(int c) const;
    float GetKerning(int first, int second) const;
    Rect GetUVRect(const BitmapChar& bitmapChar) const;
    Rect GetUVRect(int c) const { return GetUVRect(GetBitmapChar(c)); }

    /// `spacing` is added to every advance, in font pixels.
    Line LayOut(std::string_view str, Vec2 renderSize, float spacing = 0) const;
    Vec2 CalculateSize(std::string_view str, Vec2 renderSize) const;
    Vec2 CalculateSize(std::string_view str, float renderSize) const {
        return CalculateSize(str, Vec2(renderSize));
    }

    /// One material serves every page.
    MaterialPtr GetPageMaterial(int page = 0);
    /// A material that shows only this character's glyph.
    MaterialPtr GetCharacterMaterial(int c);
    MaterialPtr CreateFontMaterial();
    void UpdateFontMaterial(Material& fontMaterial) const;

    /// Draws in the GUI pass, on whole pixels, and returns where the pen ends.
    Vec2 Render(Vec2 position, std::string_view str, Vec2 renderSize);
    Vec2 Render(Vec2 position, std::string_view str, float renderSize) {
        return Render(position, str, Vec2(renderSize));
    }
    /// Draws in the GUI pass in a colour of its own, whose alpha fades the outline too.
    void RenderTinted(Vec2 position, const Line& line, fangrove::Color tint);

    /// Once for each character, whichever font lacks it.
    static void LogUnknownChar(int c);

private:
    MaterialPtr pageMaterial;
    std::map<int, MaterialPtr> fontMaterials;
};

} // namespace fangrove
