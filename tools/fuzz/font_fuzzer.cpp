#include "gui/font_file.h"
#include "platform/core/text.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>

using namespace fangrove;

namespace {

bool IsFinite(Rect r) {
    return std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.XMax()) &&
           std::isfinite(r.YMax());
}

/// The font lays a line out at finite places, with finite texture coordinates.
bool LaysOutFinitely(const BitmapFont& font) {
    const BitmapFont::Line line = font.LayOut("Fangrove, 42 A\xc3\xa9", Vec2(16));
    if (!std::isfinite(line.width))
        return false;
    for (const BitmapFont::PlacedGlyph& glyph : line.glyphs)
        if (!IsFinite(glyph.area) || !IsFinite(glyph.uv))
            return false;
    return true;
}

} // namespace

/// A description gives a font whose glyphs lie on its page, whose page name is plain text and
/// which lays text out at finite places, or is refused with a message that quotes nothing of it.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    BitmapFont font;
    try {
        const std::string page =
            ReadFontDescription({reinterpret_cast<const char*>(data), size}, font);
        if (page.empty() || !IsPrintable(page) || font.Chars.empty())
            std::abort();
        for (const BitmapChar& glyph : font.Chars)
            if (glyph.Position.x + glyph.Size.x > font.ScaleW ||
                glyph.Position.y + glyph.Size.y > font.ScaleH)
                std::abort();
        if (!LaysOutFinitely(font))
            std::abort();
    } catch (const std::invalid_argument& refusal) {
        const std::string_view message = refusal.what();
        if (!IsPrintable(message))
            std::abort();
    }
    return 0;
}
