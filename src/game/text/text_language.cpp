/*
 * Parses a language file into a dictionary and answers lookups from it. InitializeLanguage, which
 * OnCreate calls, has to run first, because Texts throws until the dictionary exists. LookupText
 * remembers the keys it missed so as to warn once for each, while the checks for required texts
 * log an error on every call.
 */
#include "game/text/text_language.h"

#include "platform/core/log.h"
#include "platform/core/text.h"

#include <stdexcept>

namespace fangrove {
namespace {

// Both are views into the line, so they hold only while the file's text is unchanged. The
// dictionary stores copies.
struct Entry {
    std::string_view key;
    std::string_view text;
};

// Cuts at the separator that comes earliest in the line, whatever its place in the list. With " "
// and "=", the line "A=b c" is first cut at 3, then at 1, giving "A" and "b c". The key's length
// doubles as the position of the best cut so far.
std::optional<Entry> SplitAtFirst(std::string_view line, std::span<const std::string> separators) {
    std::optional<Entry> entry;
    for (const std::string& separator : separators) {
        const std::size_t at = line.find(separator);
        if (at != std::string_view::npos && (!entry || at < entry->key.size()))
            entry = {line.substr(0, at), line.substr(at + separator.size())};
    }
    return entry;
}

} // namespace

void TextLanguage::InitializeLanguage() {
    Dictionary& texts = languageDictionary.emplace();
    for (const std::string_view line : SplitLines(languageFile)) {
        const auto entry = SplitAtFirst(line, separators);
        if (!entry) {
            Log::Warning("Skipping a line with no separator in language {}: {}", languageName,
                         Printable(line));
            continue;
        }
        // When a key occurs twice, the later line wins.
        texts[std::string(entry->key)] = entry->text;
    }
    // Only the count: the texts themselves would fill most of the log, and of a nearly full disk.
    Log::Info("Read {} texts of language {}", texts.size(), languageName);
}

const std::string* TextLanguage::LookupText(std::string_view key) {
    if (const auto found = Texts().find(key); found != Texts().end())
        return &found->second;
    if (failedLookups.emplace(key).second)
        Log::Warning("Could not lookup text \"{}\" in language {}", key, languageName);
    return nullptr;
}

void TextLanguage::CheckRequiredText(std::string_view key) const {
    if (!Texts().contains(key))
        Log::Error("Required text \"{}\" not in language {}", key, languageName);
}

void TextLanguage::CheckRequiredTexts(std::span<const std::string_view> keys) const {
    for (const std::string_view key : keys)
        CheckRequiredText(key);
}

const TextLanguage::Dictionary& TextLanguage::Texts() const {
    if (!languageDictionary)
        throw std::logic_error("Language not initialized!");
    return *languageDictionary;
}

} // namespace fangrove
