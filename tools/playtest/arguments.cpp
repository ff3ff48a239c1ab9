/*
 * Takes a command line apart by removing words from one list. Options can stand anywhere and must
 * be taken first, because TakeWord reads only the front. Whatever nobody took is still there for
 * Finish to refuse.
 */
#include "playtest/arguments.h"

#include "platform/core/text.h"

#include <fmt/core.h>

#include <algorithm>

namespace fangrove {

// Removes every copy, so a repeated flag counts once.
bool Arguments::TakeFlag(std::string_view name) {
    return std::erase(words, name) > 0;
}

// Takes the first match and the word after it, whatever that is. A repeated option stays behind
// for Finish.
std::optional<std::string> Arguments::TakeOption(std::string_view name) {
    const auto found = std::ranges::find(words, name);
    if (found == words.end())
        return std::nullopt;
    if (found + 1 == words.end())
        throw UsageError(fmt::format("{} needs a value", name));
    std::string value = found[1];
    words.erase(found, found + 2);
    return value;
}

int Arguments::TakeNumber(std::string_view name, int fallback) {
    const auto word = TakeOption(name);
    // The fallback is not checked against the range.
    return word ? ToNumber(*word, 0, std::numeric_limits<int>::max()) : fallback;
}

PixelSize Arguments::TakeSize() {
    constexpr int largest = 8192;
    const std::string size = TakeOption("--size").value_or("960x640");
    const auto parts = Split(size, "x");
    // 960x640x2 gives three parts and is refused.
    if (parts.size() != 2)
        throw UsageError("--size takes WxH");
    return {ToNumber(parts[0], 1, largest), ToNumber(parts[1], 1, largest)};
}

SceneSettings Arguments::TakeSceneSettings() {
    const auto word = TakeOption("--release");
    // The range check keeps the cast within the known releases.
    const Release release = word ? static_cast<Release>(ToNumber(*word, 0, releaseCount - 1))
                                 : BuildSettings::OfThisBuild().release;
    return {BuildSettings::Offline(release), !TakeFlag("--immediate")};
}

std::string Arguments::TakeWord(std::string_view what) {
    // An option still at the front was not recognised and must not pass for a plain word.
    if (words.empty() || words.front().starts_with("--"))
        throw UsageError(fmt::format("Expected {}", what));
    std::string word = std::move(words.front());
    words.erase(words.begin());
    return word;
}

void Arguments::Finish() const {
    if (!words.empty())
        throw UsageError("Did not expect " + words.front());
}

int Arguments::ToNumber(std::string_view word, int min, int max) {
    const auto number = ParseInt(word);
    if (!number || *number < min || *number > max)
        throw UsageError(fmt::format("Expected a number from {} to {}, not {}", min, max, word));
    return *number;
}

} // namespace fangrove
