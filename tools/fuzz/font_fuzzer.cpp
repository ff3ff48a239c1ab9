#include "gui/font_file.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>

using namespace fangrove;

/// A description is refused with invalid_argument, or gives a font that lays a line out at finite
/// places, with every glyph's texture coordinates finite too.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    BitmapFont font;
    try {
        ReadFontDescription({reinterpret_cast<const char*>(data), size}, font);
    } catch (const std::invalid_argument&) {
        return 0;
    }
    const auto finite = [](Rect r) {
        return std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.XMax()) &&
               std::isfinite(r.YMax());
    };
    const BitmapFont::Line line = font.LayOut("Fangrove, 42 A\xc3\xa9", Vec2(16));
    if (!std::isfinite(line.width))
        std::abort();
    for (const BitmapFont::PlacedGlyph& glyph : line.glyphs)
        if (!finite(glyph.area) || !finite(glyph.uv))
            std::abort();
    return 0;
}
