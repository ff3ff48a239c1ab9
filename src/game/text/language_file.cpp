#include "game/text/language_file.h"

#include "game/text/text_key.h"
#include "platform/assets/assets.h"
#include "platform/core/text.h"

#include <fmt/core.h>

#include <set>

namespace fangrove {

std::optional<std::string> FindLanguageFault(std::string_view text,
                                             std::span<const std::string_view> keys) {
    if (text.empty())
        return "it is empty";
    std::set<std::string_view> present;
    int number = 0;
    for (const std::string_view line : Split(text, "\n")) {
        ++number;
        if (!IsUtf8(line))
            return fmt::format("line {} is not UTF-8 text", number);
        // The build's files separate a key from its text with one space.
        present.insert(line.substr(0, line.find(' ')));
    }
    if (!text.ends_with('\n'))
        return fmt::format("it breaks off in line {}", number);

    int missing = 0;
    std::string_view first;
    for (const std::string_view key : keys)
        if (!present.contains(key) && missing++ == 0)
            first = key;
    if (missing > 0)
        return fmt::format("it has no text for {} of the {} keys, the first being {}", missing,
                           keys.size(), first);
    return std::nullopt;
}

std::string LoadLanguageFile(std::string_view path) {
    std::string text = Assets::LoadText(path);
    // An editor's mark of UTF-8 would otherwise become part of the first key.
    if (constexpr std::string_view mark = "\xEF\xBB\xBF"; text.starts_with(mark))
        text.erase(0, mark.size());
    if (const std::optional<std::string> fault = FindLanguageFault(text, textKeyNames))
        throw AssetError(
            fmt::format("The file {} is damaged: {}", (Assets::Root() / path).string(), *fault));
    return text;
}

} // namespace fangrove
