#include "gui/font_file.h"
#include "platform/core/text.h"

#include <cstdint>
#include <cstdlib>
#include <stdexcept>

using namespace fangrove;

/// A description gives a font whose glyphs lie on its page and a page name that is plain text, or
/// is refused with a message that quotes nothing of it.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    BitmapFont font;
    try {
        const std::string page =
            ReadFontDescription({reinterpret_cast<const char*>(data), size}, font);
        if (page.empty() || Printable(page, page.size()) != page || font.Chars.empty())
            std::abort();
        for (const BitmapChar& glyph : font.Chars)
            if (glyph.Position.x + glyph.Size.x > font.ScaleW ||
                glyph.Position.y + glyph.Size.y > font.ScaleH)
                std::abort();
    } catch (const std::invalid_argument& refusal) {
        const std::string_view message = refusal.what();
        if (Printable(message, message.size()) != message)
            std::abort();
    }
    return 0;
}
