#include "game/game.h"
#include "gui/bitmap_font.h"
#include "platform/core/text.h"
#include "platform/storage/temporary_folder.h"
#include "scenes/registry.h"
#include "support/test_runtime.h"

#include <gmock/gmock.h>

#include <fstream>
#include <functional>

namespace fangrove {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

std::string ReadFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

/// One file of the installed assets, damaged: what becomes of its bytes, or nothing to delete it.
struct Damage {
    const char* file;
    std::function<std::optional<std::string>(std::string)> change;
    /// Where the game meets the file.
    std::string scene;
    Release release = Release::Android_Play_Pro_DontOverride;
};

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

std::optional<std::string> Half(std::string bytes) {
    return bytes.substr(0, bytes.size() / 2);
}

std::optional<std::string> Missing(const std::string&) {
    return std::nullopt;
}

/// Links to the game's assets, so that one can be damaged without copying the rest.
class DamagedInstall : public testing::Test, public TemporaryFolder {
protected:
    void Install(const Damage& damage) const {
        const fs::path assets = path / "assets";
        fs::remove_all(assets);
        const fs::path whole = fs::canonical(Assets::Locate());
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(whole)) {
            const fs::path link = assets / fs::relative(entry.path(), whole);
            if (entry.is_directory())
                fs::create_directories(link);
            else
                fs::create_symlink(entry.path(), link);
        }
        const fs::path file = assets / damage.file;
        const std::optional<std::string> changed = damage.change(ReadFile(file));
        fs::remove(file);
        if (changed)
            std::ofstream(file, std::ios::binary) << *changed;
    }

    /// The message that the game stops with.
    std::string StopOn(const Damage& damage) const {
        Install(damage);
        TestRuntime game({.assets = path / "assets"});
        RegisterScenes({.build = BuildSettings::Offline(damage.release)});
        try {
            game.runtime.Open(damage.scene);
        } catch (const AssetError& failure) {
            return failure.what();
        }
        ADD_FAILURE() << "The game played on with a damaged " << damage.file;
        return "";
    }

    void ExpectOneLineNaming(const Damage& damage) const {
        const std::string message = StopOn(damage);
        EXPECT_THAT(message, AllOf(HasSubstr(fs::path(damage.file).filename().string()),
                                   Not(HasSubstr("\n"))));
        EXPECT_EQ(Printable(message, message.size()), message);
    }
};

TEST_F(DamagedInstall, StopsAtStartWithOneLineNamingTheTextOrFontFile) {
    const std::string start(firstSceneName);
    const Damage damages[] = {
        {"texts/english.txt", Missing, start},
        {"texts/english.txt", Half, start},
        {"texts/english.txt",
         [](std::string text) { return text.substr(0, text.find("INTRO_LINE2")); }, start},
        {"texts/chinese.txt",
         [](std::string text) { return text.substr(0, text.find("\xE6")) + "\xE6\n"; }, start,
         Release::IOS_Itunes_Pro_Chinese},
        {"fonts/english.fnt", Missing, start},
        {"fonts/english.fnt", Half, start},
        {"fonts/english.fnt",
         [](std::string text) {
             return "\x1B[2J\xFF" + text.replace(text.find("english.png"), 7, "\x1B\x07");
         },
         start},
        {"fonts/english.png", Missing, start},
        {"fonts/english.png", Half, start},
        {"fonts/chinese.png",
         [](const std::string&) { return ReadFile(Assets::Locate() / "fonts/english.png"); }, start,
         Release::IOS_Itunes_Pro_Chinese},
    };
    for (const Damage& damage : damages)
        ExpectOneLineNaming(damage);
}

TEST_F(DamagedInstall, StartsWithTextsAndFontsFromOtherEditors) {
    const Damage edits[] = {
        {"texts/english.txt",
         [](const std::string& text) { return "\xEF\xBB\xBF" + ReplaceAll(text, "\n", "\r\n"); }},
        {"fonts/english.fnt",
         [](const std::string& text) {
             return "\xEF\xBB\xBF " + ReplaceAll(ReplaceAll(text, " ", "\t"), "\n", "\r\n ");
         }},
    };
    for (const Damage& edit : edits) {
        Install(edit);
        TestRuntime game({.assets = path / "assets"});
        RegisterScenes({.build = BuildSettings::Offline(edit.release)});
        EXPECT_NO_THROW(game.runtime.Open(std::string(firstSceneName))) << edit.file;
        EXPECT_EQ(Game::LocalizedText(TextKey::MAINMENU_STATS_BUTTON), "Journal");
        EXPECT_EQ(Game::LocalizedFont()->Chars.size(), 159U);
    }
}

TEST_F(DamagedInstall, StopsOpeningTheAchievementListWithOneLineNamingTheViewFile) {
    const std::string list = Game::GetAchievementsName();
    const Damage damages[] = {
        {"layouts/AchievementOverview-landscape.xib.txt", Missing, list},
        {"layouts/AchievementOverview-landscape.xib.txt", Half, list},
        {"layouts/AchievementOverviewCell.xib.txt", Half, list},
        {"layouts/AchievementOverviewCell.xib.txt",
         [](std::string text) { return ReplaceAll(text, "8.00", "\x1B[2J\xFF"); }, list},
        {"layouts/index.txt", [](std::string text) { return "\x1B[2J\xFF\n" + text; }, list},
        {"interface/achievements/atlas.json", Half, list},
        {"interface/achievements/atlas.json",
         [](const std::string&) {
             return R"({"frames": [{"filename": "white.png", "frame": {"x": 0, "y": 0, "w": 1,
                 "h": 1}}]})";
         },
         list},
        {"interface/achievements/atlas.json",
         [](std::string text) {
             return ReplaceAll(text, "\"rotated\": false", "\"rotated\": true");
         },
         list},
        {"interface/achievements/atlas.png", Missing, list},
        {"interface/achievements/atlas.png", Half, list},
        {"interface/achievements/caught10.png", Half, list},
        {"interface/achievements/SharedExitButton.png", Missing, list},
    };
    for (const Damage& damage : damages)
        ExpectOneLineNaming(damage);
}

} // namespace
} // namespace fangrove
