/*
 * Creates the language from its template and passes requests for texts and the font on to it.
 * Initialize must come first, since Language throws until then. A missing text becomes a fallback
 * here, so callers never have to handle null.
 */
#include "game/text/text_localization.h"

#include "game/text/text_language.h"
#include "platform/scene/scene.h"

#include <stdexcept>

namespace fangrove {

void TextLocalization::Initialize() {
    if (!textLanguageTemplate)
        throw std::logic_error("The localization has no language template");
    textLanguage = Scene::Instantiate(textLanguageTemplate);
    textLanguage->Object().SetParent(&Object());
    textLanguage->CheckRequiredTexts(textKeyNames);
}

const std::string& TextLocalization::LookupText(Text text) const {
    const std::string* found = Language().LookupText(NameOf(text));
    return found ? *found : fallBackText;
}

// Returns a copy, unlike the overload for `Text`, because the fallback is only a view and may not
// outlive the call.
std::string TextLocalization::LookupText(std::string_view key, std::string_view fallback) const {
    const std::string* found = Language().LookupText(key);
    return found ? *found : std::string(fallback);
}

Handle<BitmapFont> TextLocalization::GetFont() const {
    return Language().languageFont;
}

TextLanguage& TextLocalization::Language() const {
    if (!textLanguage)
        throw std::logic_error("Language not initialized!");
    return *textLanguage;
}

} // namespace fangrove
