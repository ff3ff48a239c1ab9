#pragma once

#include "game/text/text_key.h"
#include "platform/scene/component.h"

#include <string>
#include <string_view>

namespace fangrove {

class BitmapFont;
class TextLanguage;

/// Answers for every text the player reads, in the build's language.
class TextLocalization : public Component {
public:
    using Text = TextKey;

    static inline const std::string fallBackText = "[MISSING!]";

    Template<TextLanguage> textLanguageTemplate;

    /// Reads the language and reports each key that it lacks. Throws when there is no template.
    void Initialize();

    const std::string& LookupText(Text text) const;
    /// A text of the file under a key of its own, outside `Text`, or `fallback` when the file
    /// lacks it. A miss is reported as for the texts of `Text`.
    std::string LookupText(std::string_view key, std::string_view fallback) const;
    Handle<BitmapFont> GetFont() const;

private:
    TextLanguage& Language() const;

    Handle<TextLanguage> textLanguage;
};

} // namespace fangrove
