/*
 * Turns a string into placed glyphs and draws them with materials made on first need. Measuring
 * and drawing both go through the same layout, so a measured width is the distance that the pen
 * moves when the text is drawn. Materials are kept, one for each character and one for the whole
 * page, and the font's style is written into them again at each request. A change to the style
 * fields therefore shows at the next request, and a tint does not outlast it.
 */
#include "gui/bitmap_font.h"

#include "platform/core/log.h"
#include "platform/core/text.h"
#include "platform/draw/gui.h"

#include <algorithm>
#include <set>
#include <stdexcept>

namespace fangrove {
namespace {

constexpr std::string_view defaultShaderName = "BitmapFont/Outline";

Rect Moved(Rect area, Vec2 by) {
    return {area.x + by.x, area.y + by.y, area.width, area.height};
}

// Cuts towards zero, sizes included: an x of 10.7 becomes 10, and a width of 5.9 becomes 5.
Rect OnWholePixels(Rect area) {
    return {std::trunc(area.x), std::trunc(area.y), std::trunc(area.width),
            std::trunc(area.height)};
}

} // namespace

const BitmapChar& BitmapFont::GetBitmapChar(int c) const {
    const auto found = std::ranges::find(Chars, c, &BitmapChar::Id);
    if (found != Chars.end())
        return *found;
    LogUnknownChar(c);
    // With an empty list this throws std::out_of_range.
    return Chars.at(0);
}

void BitmapFont::LogUnknownChar(int c) {
    // Shared by all fonts, so a text drawn every frame does not flood the log.
    static std::set<int> loggedUnknownChars;
    if (loggedUnknownChars.insert(c).second)
        Log::Error("Could not find bitmap character for unicode char {}", c);
}

float BitmapFont::GetKerning(int first, int second) const {
    for (const BitmapCharKerning& kerning : Kernings)
        if (kerning.FirstChar == first && kerning.SecondChar == second)
            return kerning.Amount;
    return 0;
}

Rect BitmapFont::GetUVRect(const BitmapChar& bitmapChar) const {
    const Vec2 pageSize(ScaleW, ScaleH);
    const Vec2 size = bitmapChar.Size / pageSize;
    const Vec2 topLeft = bitmapChar.Position / pageSize;
    const Rect page = PageOffsets.at(bitmapChar.Page);
    // The page counts y downwards and the texture upwards, so the glyph's lower edge gives the
    // rectangle's y. On a 256x256 page that fills the atlas, a glyph at (64, 32) of size 32x64
    // gives x 0.25, y 1 - (0.125 + 0.25) = 0.625, width 0.125 and height 0.25.
    return {page.x + topLeft.x * page.width, page.y + (1 - (topLeft.y + size.y)) * page.height,
            size.x * page.width, size.y * page.height};
}

BitmapFont::Line BitmapFont::LayOut(std::string_view str, Vec2 renderSize, float spacing) const {
    const Vec2 scale = renderSize / Size;
    const std::u32string characters = DecodeUtf8(str);
    Line line;
    line.glyphs.reserve(characters.size());
    for (std::size_t i = 0; i < characters.size(); ++i) {
        const int code = static_cast<int>(characters[i]);
        const BitmapChar& glyph = GetBitmapChar(code);
        const Vec2 offset = glyph.Offset * scale;
        const Vec2 size = glyph.Size * scale;
        line.glyphs.push_back(
            {code, {line.width + offset.x, offset.y, size.x, size.y}, GetUVRect(glyph)});

        const bool isLast = i + 1 == characters.size();
        // Kerning belongs to a pair, so the last glyph has none, though its advance and spacing
        // still count in the width. At size 32 drawn at 16, an advance of 20 with kerning -2 and
        // spacing 1 moves the pen 0.5 * 19 = 9.5.
        const float kerning = isLast ? 0 : GetKerning(code, static_cast<int>(characters[i + 1]));
        line.width += scale.x * (kerning + glyph.XAdvance + spacing);
    }
    return line;
}

Vec2 BitmapFont::CalculateSize(std::string_view str, Vec2 renderSize) const {
    return {LayOut(str, renderSize).width, renderSize.y};
}

MaterialPtr BitmapFont::CreateFontMaterial() {
    if (!fontShader) {
        Log::Warning(
            "No font shader set. Looking for script default. Could cause problems outside editor!");
        // The shader found is stored, so later materials of this font skip the search and the
        // warning.
        fontShader = FindShader(defaultShaderName);
    }
    if (!fontShader)
        throw std::runtime_error(
            fmt::format("Could not find default font shader: {}", defaultShaderName));
    return Material::Create(*fontShader);
}

void BitmapFont::UpdateFontMaterial(Material& fontMaterial) const {
    fontMaterial.color = Color;
    fontMaterial.texture = PageAtlas;
    fontMaterial.SetFloat("_AlphaMin", AlphaMin);
    fontMaterial.SetFloat("_AlphaMax", AlphaMax);
    fontMaterial.SetColor("_ShadowColor", ShadowColor);
    fontMaterial.SetFloat("_ShadowAlphaMin", ShadowAlphaMin);
    fontMaterial.SetFloat("_ShadowAlphaMax", ShadowAlphaMax);
    fontMaterial.SetFloat("_ShadowOffsetU", ShadowOffset.x);
    fontMaterial.SetFloat("_ShadowOffsetV", ShadowOffset.y);
}

MaterialPtr BitmapFont::GetPageMaterial(int /*page*/) {
    if (!pageMaterial)
        pageMaterial = CreateFontMaterial();
    UpdateFontMaterial(*pageMaterial);
    return pageMaterial;
}

MaterialPtr BitmapFont::GetCharacterMaterial(int c) {
    // Makes an empty slot for a new character. If creating the material throws, the slot stays
    // empty and the next call tries again.
    MaterialPtr& material = fontMaterials[c];
    if (!material) {
        material = CreateFontMaterial();
        const Rect uv = GetUVRect(c);
        material->textureScale = {uv.width, uv.height};
        material->textureOffset = {uv.x, uv.y};
    }
    UpdateFontMaterial(*material);
    return material;
}

Vec2 BitmapFont::Render(Vec2 position, std::string_view str, Vec2 renderSize) {
    const Line line = LayOut(str, renderSize);
    // The layout keeps its fractions and each glyph is cut to whole pixels on its own, so the
    // rounding does not add up along the line.
    for (const PlacedGlyph& glyph : line.glyphs)
        Gui::DrawMaterial(OnWholePixels(Moved(glyph.area, position)),
                          GetCharacterMaterial(glyph.code));
    return {position.x + line.width, position.y};
}

void BitmapFont::RenderTinted(Vec2 position, const Line& line, fangrove::Color tint) {
    for (const PlacedGlyph& glyph : line.glyphs) {
        const MaterialPtr material = GetCharacterMaterial(glyph.code);
        // Must follow the request for the material, which has just put the font's own colours
        // back. An outline alpha of 0.8 under a tint alpha of 0.5 becomes 0.4.
        material->color = tint;
        material->SetColor("_ShadowColor", ShadowColor.WithAlpha(ShadowColor.a * tint.a));
        Gui::DrawMaterial(Moved(glyph.area, position), material);
    }
}

} // namespace fangrove
