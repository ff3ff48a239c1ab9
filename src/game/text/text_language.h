#pragma once

#include "platform/scene/component.h"

#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace fangrove {

class BitmapFont;

/// One language: its texts, and the font that can show them.
class TextLanguage : public Component {
public:
    /// The file's contents: on each line a key, a separator and the text.
    std::string languageFile;
    Handle<BitmapFont> languageFont;
    std::vector<std::string> separators{" "};
    std::string languageName;

    void InitializeLanguage();

    /// Null when the key is missing, which is reported the first time.
    const std::string* LookupText(std::string_view key);
    void CheckRequiredText(std::string_view key) const;
    void CheckRequiredTexts(std::span<const std::string_view> keys) const;

private:
    using Dictionary = std::map<std::string, std::string, std::less<>>;

    void OnCreate() override { InitializeLanguage(); }
    const Dictionary& Texts() const;

    std::optional<Dictionary> languageDictionary;
    std::set<std::string> failedLookups;
};

} // namespace fangrove
