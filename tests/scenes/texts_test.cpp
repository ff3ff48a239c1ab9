/*
 * Loads the English and Chinese texts as a release would and checks that each key has a text its
 * font can draw. English serves as the reference: a translation must use the same placeholders.
 * The helpers return what they find or miss, so a failed comparison shows the offending characters
 * or placeholders.
 */
#include "game/release/build_setup.h"
#include "game/text/text_key.h"
#include "game/text/text_language.h"
#include "platform/core/text.h"
#include "scenes/widgets.h"
#include "screens/notices/save_notice_wording.h"
#include "support/test_runtime.h"

#include <gmock/gmock.h>

#include <set>

namespace fangrove {
namespace {

// Name, file and font are filled in before InitializeLanguage, and lookups come after it.
TextLanguage& AddLanguage(Release release) {
    const TextAssets assets = BuildSetup(BuildSettings::Offline(release)).GetTextLanguage();
    auto& language = Scene::AddObject(assets.name).Add<TextLanguage>();
    language.languageName = assets.name;
    language.languageFile = Assets::LoadText(assets.file);
    language.languageFont = AddFont(language.Object(), assets.font);
    language.InitializeLanguage();
    return language;
}

// Collects "{0}" and "{1}" from "{1} of {0}". Being a set, it ignores order and repeats, which may
// differ between languages. The views point into the text, which must outlive them.
std::set<std::string_view> Placeholders(std::string_view text) {
    std::set<std::string_view> found;
    for (auto open = text.find('{'); open != std::string_view::npos;
         open = text.find('{', open + 1))
        found.insert(text.substr(open, text.find('}', open) - open + 1));
    return found;
}

std::string MissingGlyphs(const BitmapFont& font, std::string_view text) {
    // Placeholders are filled first, so their braces are not looked for in the font.
    std::u32string missing = DecodeUtf8(FormatText(text, {0, 1}));
    std::erase_if(missing, [&](char32_t character) {
        const auto code = static_cast<int>(character);
        // A character counts as present only if the glyph returned carries its own code.
        return font.GetBitmapChar(code).Id == code;
    });
    return EncodeUtf8(missing);
}

TEST(TextsTest, BothLanguagesHaveEveryTextPlaceholderAndGlyph) {
    const TestRuntime test;
    TextLanguage& english = AddLanguage(Release::IOS_Itunes_Pro_English);
    TextLanguage& chinese = AddLanguage(Release::IOS_Itunes_Pro_Chinese);
    // The keys that every file must have are fixed; a later text takes a key of its own.
    EXPECT_EQ(textKeyNames.size(), 231U);
    std::vector<std::string_view> keys(textKeyNames.begin(), textKeyNames.end());
    for (const NoticeLine& line : {cannotSaveLine, savedAgainLine}) {
        keys.push_back(line.key);
        const std::string* text = english.LookupText(line.key);
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(*text, line.english);
    }

    for (TextLanguage* language : {&english, &chinese}) {
        // With the two notice lines added this is 233. Each key is looked up below, so a surplus
        // line shows up here.
        EXPECT_EQ(SplitLines(language->languageFile).size(), keys.size());
        // Filled placeholders are tried with 0 and 1 alone, so the other digits and number signs
        // need a check of their own.
        EXPECT_EQ(MissingGlyphs(*language->languageFont, "0123456789 ,.+-%()x"), "");
        for (const std::string_view key : keys) {
            SCOPED_TRACE(fmt::format("{} in {}", key, language->languageName));
            const std::string* text = language->LookupText(key);
            ASSERT_NE(text, nullptr);
            EXPECT_NE(*text, "");
            EXPECT_EQ(MissingGlyphs(*language->languageFont, *text), "");
            EXPECT_EQ(Placeholders(*text), Placeholders(*english.LookupText(key)));
            EXPECT_TRUE(!key.ends_with("_FORMAT") || !Placeholders(*text).empty());
        }
    }
}

} // namespace
} // namespace fangrove
