#include "game/text/language_file.h"

#include "platform/assets/assets.h"
#include "platform/core/text.h"

#include <fmt/core.h>

namespace fangrove {

std::string LoadLanguageFile(std::string_view path) {
    std::string text = Assets::LoadText(path);
    // An editor's mark of UTF-8 would otherwise become part of the first key.
    if (constexpr std::string_view mark = "\xEF\xBB\xBF"; text.starts_with(mark))
        text.erase(0, mark.size());
    int number = 0;
    for (const std::string_view line : Split(text, "\n")) {
        ++number;
        if (!IsUtf8(line))
            throw AssetError(fmt::format("The file {} is damaged: line {} is not UTF-8 text",
                                         (Assets::Root() / path).string(), number));
    }
    return text;
}

} // namespace fangrove
