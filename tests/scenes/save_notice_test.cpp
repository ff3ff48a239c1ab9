/*
 * Starts the game on a storage that refuses each save and checks that the notice about it is drawn
 * in front, in the release's own language. A changed pref gives the game something to save, and
 * some frames later the drawn quads are counted by depth. The text must match the English wording
 * in the English release and differ from it in the Chinese one.
 */
#include "game/game.h"
#include "platform/core/text.h"
#include "platform/draw/gui.h"
#include "scenes/controller.h"
#include "screens/notices/save_notice_wording.h"
#include "support/test_runtime.h"

#include <gmock/gmock.h>

#include <limits>

namespace fangrove {
namespace {

using namespace testing;

/// A disk on which nothing can be saved.
class RefusingStorage : public PrefStorage {
public:
    std::optional<PrefValues> ReadIfChanged() override {
        // The first read yields an empty save, and later ones report no change.
        return std::exchange(first, false) ? std::optional<PrefValues>(PrefValues{}) : std::nullopt;
    }
    bool Commit(const PrefChanges& /*changes*/) override { return false; }

private:
    bool first = true;
};

TEST(SaveNoticeTest, EachLanguageWritesTheNoticeOverEverythingInItsOwnWords) {
    for (const Release release :
         {Release::IOS_Itunes_Pro_English, Release::IOS_Itunes_Pro_Chinese}) {
        TestRuntime game({.storage = std::make_unique<RefusingStorage>()});
        game.Build([release] { AddController({.build = BuildSettings::Offline(release)}); });
        Prefs::SetInt("coins", 1);
        game.RunFrames(30);

        const std::string line = Game::LocalizedText(cannotSaveLine.key, "");
        EXPECT_EQ(line == cannotSaveLine.english, release == Release::IOS_Itunes_Pro_English);
        // Counts decoded characters, because a Chinese character takes several bytes in UTF-8.
        const auto letters =
            std::ranges::count_if(DecodeUtf8(line), [](char32_t c) { return c != U' '; });
        const auto drawnAt = [](int depth) {
            return std::ranges::count(Gui::Quads(), depth, &GuiQuad::depth);
        };
        // A glyph for each letter, and perhaps for each space, over a band.
        EXPECT_GE(drawnAt(std::numeric_limits<int>::min()), letters) << line;
        EXPECT_EQ(drawnAt(std::numeric_limits<int>::min() + 1), 1) << line;
    }
}

} // namespace
} // namespace fangrove
