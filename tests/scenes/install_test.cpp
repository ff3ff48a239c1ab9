/*
 * Installs the assets with one file missing, cut or edited, starts the game or opens the
 * achievement list on them, and checks what the player sees and what the log holds. A file that
 * the game cannot do without must stop it with one line naming that file; with other damage the
 * list must open and its close button must lead to the statistics. A Damage entry carries the
 * file, its change and the scene to open. An Opened entry adds the expected log lines and a look
 * at the views, and OpenAndLeave works through it: install, open, look, count, click.
 */
#include "game/game.h"
#include "gui/bitmap_font.h"
#include "platform/core/text.h"
#include "scenes/damaged_assets.h"
#include "scenes/registry.h"
#include "screens/notices/save_notice_wording.h"
#include "support/log_capture.h"
#include "support/test_runtime.h"
#include "views/achievements/fangrove_achievement_system.h"
#include "views/engine/table_view_impl.h"
#include "views/engine/view_impl.h"

#include <gmock/gmock.h>

#include <fstream>
#include <functional>
#include <regex>

namespace fangrove {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;
using testing::ThrowsMessage;

// The picture that stands in for one that did not load is known by its size, 2 by 2. No texture at
// all counts neither as this nor as installed.
bool IsPlaceholder(const Texture* texture) {
    return texture && texture->Width() == 2 && texture->Height() == 2;
}

/// A picture of the assets.
bool IsInstalled(const Texture* texture) {
    return texture && !IsPlaceholder(texture);
}

class DamagedInstall : public testing::Test, public DamagedAssets {};

TEST_F(DamagedInstall, StopsAtStartWithOneLineNamingTheTextOrFontFile) {
    const std::string start(firstSceneName);
    // The Chinese text is cut at its first E6 byte and ends with that byte alone; E6 begins a
    // three-byte UTF-8 character, so the text is broken there. The last entry is a whole picture
    // that decodes, but it belongs to the other language's font.
    const Damage damages[] = {
        {"texts/english.txt", Missing, start},
        {"texts/chinese.txt",
         [](std::string text) { return text.substr(0, text.find("\xE6")) + "\xE6\n"; }, start,
         Release::IOS_Itunes_Pro_Chinese},
        {"fonts/english.fnt", Missing, start},
        {"fonts/english.fnt", Half, start},
        {"fonts/english.fnt",
         [](std::string text) {
             // Puts control bytes at the front and in place of the 7 letters of the picture's
             // name, so that the message must stay one line whatever the file holds.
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
    // A byte order mark and Windows line ends are what an editor may add to a text file without
    // changing its words.
    const Damage edits[] = {
        {"texts/english.txt",
         [](const std::string& text) { return "\xEF\xBB\xBF" + ReplaceAll(text, "\n", "\r\n"); }},
        {"fonts/english.fnt",
         [](const std::string& text) {
             // Spaces become tabs before the line ends are changed, so that the space added after
             // each line end stays a space. Lines then begin with a blank and have tabs between
             // their fields.
             return "\xEF\xBB\xBF " + ReplaceAll(ReplaceAll(text, " ", "\t"), "\n", "\r\n ");
         }},
    };
    for (const Damage& edit : edits) {
        Install(edit);
        TestRuntime game({.assets = Assets()});
        RegisterScenes({.build = BuildSettings::Offline(edit.release)});
        EXPECT_NO_THROW(game.runtime.Open(std::string(firstSceneName))) << edit.file;
        // A text and the number of the font's characters are checked as well, because a file read
        // in part might still let the game start.
        EXPECT_EQ(Game::LocalizedText(TextKey::MAINMENU_STATS_BUTTON), "Journal");
        EXPECT_EQ(Game::LocalizedFont()->Chars.size(), 159U);
    }
}

// Cuts the line that begins with the key, its newline included. With the lines A 1, B 2 and C 3
// and the key B, the newline before B is at 3, so 4 characters go from 4 on. The key must be
// present and not on the first line, as the search needs a newline before it.
std::string WithoutLine(std::string text, std::string_view key) {
    const std::size_t at = text.find(fmt::format("\n{} ", key)) + 1;
    // On a last line with no newline the search gives npos, and adding 1 wraps it to 0. The count
    // is then huge, and erase stops at the end of the text.
    return text.erase(at, text.find('\n', at) + 1 - at);
}

TEST_F(DamagedInstall, StartsWithALanguageFileThatLacksTextsAndReportsEachOnce) {
    // Hands the running game to the caller, which reads its log and texts while it lives. Each
    // block below ends its game before the next one starts.
    const auto start = [&](const Damage& damage) {
        Install(damage);
        auto game = std::make_unique<TestRuntime>(Devices{.assets = Assets()});
        RegisterScenes({.build = BuildSettings::Offline(damage.release)});
        game->runtime.Open(std::string(firstSceneName));
        game->RunFrames(2);
        return game;
    };

    {
        const auto game = start({"texts/english.txt", [](std::string text) {
                                     return WithoutLine(std::move(text), "STATS_WORLDTOURTITLE");
                                 }});
        EXPECT_THAT(game->log.errors, ElementsAre("Required text \"STATS_WORLDTOURTITLE\" not in "
                                                  "language English"));
        // The check at the start logs an error and no warning. The warning comes with the first
        // lookup, and the second lookup of the same text adds none.
        EXPECT_THAT(game->log.warnings, IsEmpty());
        EXPECT_EQ(Game::LocalizedText(TextKey::STATS_WORLDTOURTITLE), "[MISSING!]");
        EXPECT_EQ(Game::LocalizedText(TextKey::STATS_WORLDTOURTITLE), "[MISSING!]");
        EXPECT_THAT(game->log.warnings,
                    ElementsAre("Could not lookup text \"STATS_WORLDTOURTITLE\" in "
                                "language English"));
        // Other texts of the file are still read, and the {0} stays in place when no argument is
        // given.
        EXPECT_EQ(Game::LocalizedText(TextKey::STATS_TREASURESCOUNT), "Treasures found: {0}");
    }
    {
        const auto game = start({"texts/english.txt", [](const std::string&) { return ""; }});
        EXPECT_THAT(game->log.errors, Each(StartsWith("Required text \"")));
        // An empty file lacks all the required texts, so there is one error for each key name.
        EXPECT_EQ(game->log.errors.size(), textKeyNames.size());
        EXPECT_EQ(Game::LocalizedText(TextKey::MAINMENU_STATS_BUTTON), "[MISSING!]");
    }
    {
        // Made before the notice about saving, and by an editor that ends no line of its last.
        const auto game = start({"texts/chinese.txt",
                                 [](std::string text) {
                                     // The keys are taken from the notice's own lines, whose
                                     // English wording is expected below.
                                     text = WithoutLine(std::move(text), cannotSaveLine.key);
                                     text = WithoutLine(std::move(text), savedAgainLine.key);
                                     text.pop_back();
                                     return text;
                                 },
                                 std::string(firstSceneName), Release::IOS_Itunes_Pro_Chinese});
        // These two texts are not required, so their absence gives warnings and no errors, and the
        // English wording takes their place.
        EXPECT_THAT(game->log.errors, IsEmpty());
        EXPECT_THAT(game->log.warnings,
                    ElementsAre("Could not lookup text \"NOTICE_CANNOTSAVE\" in language Chinese",
                                "Could not lookup text \"NOTICE_SAVEDAGAIN\" in language Chinese"));
        EXPECT_EQ(Game::GetLevelName(5), "澳大利亚");
        EXPECT_EQ(Game::LocalizedText(cannotSaveLine.key, cannotSaveLine.english),
                  cannotSaveLine.english);
    }
}

TEST_F(DamagedInstall, StopsOpeningTheAchievementListWithoutItsLayoutsWithOneLineNamingIt) {
    // Without either layout the list could not be closed.
    const std::string list = Game::GetAchievementsName();
    // Control bytes in place of the numbers 8.00 leave the layout's structure whole but those
    // values unreadable, which is a different failure from a file cut short.
    const Damage damages[] = {
        {"layouts/AchievementOverview-landscape.xib.txt", Missing, list},
        {"layouts/AchievementOverview-landscape.xib.txt", Half, list},
        {"layouts/AchievementOverviewCell.xib.txt", Missing, list},
        {"layouts/AchievementOverviewCell.xib.txt", Half, list},
        {"layouts/AchievementOverviewCell.xib.txt",
         [](std::string text) { return ReplaceAll(text, "8.00", "\x1B[2J\xFF"); }, list},
        {"layouts/index.txt",
         [](std::string text) {
             // The cell's layout file stays whole and only its name in the index changes, so the
             // index is the file that must be named.
             return ReplaceAll(text, "AchievementOverviewCell.xib", "Cell.xib");
         },
         list},
    };
    for (const Damage& damage : damages)
        ExpectOneLineNaming(damage);
}

using List = FangroveAchievementSystem;

// Needs an open list with that row already made. A cell of another class throws from the cast
// instead of giving null.
ui::TableDialogCell& Row(int index) {
    return dynamic_cast<ui::TableDialogCell&>(*Scene::Find<TableViewImpl>()->getCellAtRow(index));
}

const Texture* CloseButton(const List& list) {
    return Shown(*list.Overview().headerCloseButton);
}

/// Every view is drawn, the pictures from their files.
bool ShowsAll(const List& list) {
    // The title is asked only for some texture, while the two pictures must also be more than the
    // placeholder.
    return IsInstalled(CloseButton(list)) && Shown(*list.Overview().headerTitle) &&
           IsInstalled(Shown(*Row(0).icon));
}

/// The views that draw from the atlas are not built, so the title has no text, and the others are
/// drawn.
bool ShowsOnlyPictures(const List& list) {
    return !Shown(*list.Overview().headerTitle) && IsInstalled(CloseButton(list)) &&
           IsInstalled(Shown(*Row(0).icon));
}

/// What the list shows and logs with one file damaged, and whether it may be closed.
struct Opened {
    std::string file;
    Change change;
    /// Lines that the log holds.
    std::vector<std::string> logged;
    // Called after two frames, while the list is still open.
    std::function<bool(const List&)> shows;
};

class DamagedList : public DamagedInstall {
protected:
    /// Opens the list on the damaged install and leaves it by its close button. Gives how often
    /// the log holds the first line.
    int OpenAndLeave(const Opened& damage) {
        Install({damage.file, damage.change});
        TestRuntime game({.assets = Assets()});
        RegisterScenes({.build = BuildSettings::Offline(Release::Android_Play_Pro_DontOverride)});
        game.runtime.Open(Game::GetAchievementsName());
        game.RunFrames(2);
        EXPECT_EQ(Scene::Name(), Game::GetAchievementsName()) << damage.file;
        // Returns by hand, because a fatal assertion cannot be used in a function that gives back
        // a value. The lines below need the list to be there.
        if (Scene::Name() != Game::GetAchievementsName())
            return 0;
        // Looked for in the log, since the use of a lost object may leave the list open and
        // looking whole.
        EXPECT_EQ(game.log.Count("missing or has been destroyed"), 0) << damage.file;
        const List& list = *Scene::Find<List>();
        EXPECT_TRUE(damage.shows(list)) << damage.file;
        for (const std::string& line : damage.logged)
            EXPECT_GE(game.log.Count(line), 1) << damage.file << ": " << line;
        // No expected lines means that the log must hold no error at all, not that errors go
        // unchecked.
        if (damage.logged.empty()) {
            EXPECT_THAT(game.log.errors, IsEmpty()) << damage.file;
        }
        // Counted before the click, so that nothing logged on leaving is added.
        const int count = damage.logged.empty() ? 0 : game.log.Count(damage.logged.front());
        game.Click(list.CloseButtonRect().Center());
        EXPECT_EQ(Scene::Name(), Game::GetStatsName()) << damage.file;
        return count;
    }
};

/// An outlet connection of the list's layouts, and an object of a class that it does not take.
struct Connection {
    const char* file;
    const char* outlet;
    // An id in the same layout file, so that the connection still leads to an object that exists.
    const char* wrongObject;
    /// Without it the list could not be shown or closed.
    bool required = false;
};

// The first changes the connection's name, and the other two change where it leads.
enum class OutletDamage { Renamed, WrongClass, NoSuchObject };

/// The layout text with that connection damaged, and what the loader logs of it.
std::pair<Damage, std::string> Damaged(const Connection& connection, OutletDamage damage) {
    const std::string outlet = connection.outlet;
    const std::string renamed = outlet + "X";
    const std::string object = damage == OutletDamage::WrongClass ? connection.wrongObject : "99";
    // Copies what it uses, because the change is applied after this function has returned.
    const auto change = [=](std::string text) -> std::optional<std::string> {
        // Matches the outlet's label, its source and its destination in that order. Group 1 is the
        // destination's id, the part replaced when the name is kept.
        const std::regex record(R"(<string key="label">)" + outlet +
                                R"(</string>\s*<reference key="source" ref="\w+" />\s*)"
                                R"x(<reference key="destination" ref="(\w+)")x");
        std::smatch found;
        EXPECT_TRUE(std::regex_search(text, found, record)) << outlet;
        // The label starts 20 characters into the match, after its opening tag, so a match at 500
        // has its name replaced at 520. Searching within the match leaves other uses of the same
        // word in the layout alone.
        if (damage == OutletDamage::Renamed)
            text.replace(found.position() + found.str().find(outlet), outlet.size(), renamed);
        else
            text.replace(found.position(1), found.length(1), object);
        return text;
    };
    // A renamed icon is logged as iconX, the name found in the layout. The line for a wrong class
    // does not name the outlet, so SCOPED_TRACE alone does not tell such cases apart.
    const std::string logged =
        damage == OutletDamage::Renamed
            ? "Property not found - while trying to set prop='" + renamed + "'"
        : damage == OutletDamage::WrongClass ? "The outlet does not take the class"
                                             : "Cannot find destination view (99)";
    return {{connection.file, change, Game::GetAchievementsName()}, logged};
}

TEST_F(DamagedList, OpensWithoutAPartWhoseOutletIsDamagedOrStopsNamingAnOutletItCannotDoWithout) {
    constexpr const char* dialog = "layouts/AchievementOverview-landscape.xib.txt";
    constexpr const char* cell = "layouts/AchievementOverviewCell.xib.txt";
    // The ids are those of the layouts' objects: 1 is the dialog's owner, 2 its view, 6 an
    // image view, 7 a label; 3 is an image view of the row and 5 a label.
    const Connection connections[] = {
        {dialog, "view", "1", true},  {dialog, "headerCloseButton", "6", true},
        {dialog, "tableView", "6"},   {dialog, "viewBackground", "7"},
        {dialog, "headerTitle", "6"}, {dialog, "dataSource", "2"},
        {dialog, "delegate", "2"},    {cell, "name", "3"},
        {cell, "desc", "3"},          {cell, "progress", "3"},
        {cell, "background", "5"},    {cell, "icon", "5"},
    };
    // Twelve connections with three damages each make 36 cases: 6 that must stop and 30 that must
    // open.
    for (const Connection& connection : connections)
        for (const OutletDamage kind :
             {OutletDamage::Renamed, OutletDamage::WrongClass, OutletDamage::NoSuchObject}) {
            const auto [damage, logged] = Damaged(connection, kind);
            SCOPED_TRACE(logged);
            if (connection.required) {
                ExpectOneLineNaming(damage);
                // The message must give the outlet's right name even where the layout holds the
                // changed one. The closing quote keeps viewX from passing for view.
                EXPECT_THAT(StopOn(damage),
                            HasSubstr(fmt::format("outlet \"{}\"", connection.outlet)));
            } else {
                // Which part is gone differs from case to case, so the views are not looked at;
                // opening, the log line and leaving still are.
                OpenAndLeave(
                    {damage.file, damage.change, {logged}, [](const List&) { return true; }});
            }
        }
}

TEST_F(DamagedList, OpensWithAPictureOrTheAtlasMissingAndLeaves) {
    // The log names a picture or an atlas by its path without the extension. For a damaged
    // picture, the look goes to a view that draws that very picture and must now have the
    // placeholder.
    const Opened missing[] = {
        {"interface/achievements/caught10.png",
         Missing,
         {"Warning: Does not exist ( interface/achievements/caught10 )"},
         [](const List&) { return IsPlaceholder(Shown(*Row(0).icon)); }},
        {"interface/achievements/AchievementCellBack.png",
         Missing,
         {"Warning: Does not exist ( interface/achievements/AchievementCellBack )"},
         [](const List&) { return IsPlaceholder(Shown(*Row(1).background)); }},
        {"interface/achievements/SharedExitButton.png",
         Missing,
         {"Warning: Does not exist ( interface/achievements/SharedExitButton )"},
         [](const List& list) { return IsPlaceholder(CloseButton(list)); }},
        // The views that show atlas sprites draw from no texture, and the others as ever. A
        // picture that does not decode is as good as missing.
        {"interface/achievements/atlas.png",
         Missing,
         {"Cannot find texturePackerConfigName: interface/achievements/atlas"},
         ShowsAll},
        {"interface/achievements/atlas.png",
         Half,
         {"Cannot find texturePackerConfigName: interface/achievements/atlas"},
         ShowsAll},
        {"interface/achievements/atlas.json",
         Missing,
         {"Could not find Texture Packer json config file in Resources folder: "
          "interface/achievements/atlas"},
         ShowsOnlyPictures},
    };
    for (const Opened& damage : missing)
        OpenAndLeave(damage);
}

TEST_F(DamagedList, OpensWithAnAtlasDescriptionThatCannotBeReadAndTriesItAgainAtEachUse) {
    // The line holds the full path of the installed file, followed by the reason, so each kind of
    // damage is told from the others.
    const auto damaged = [&](const char* reason) {
        return fmt::format("The file {} is damaged: {}",
                           (Assets() / "interface/achievements/atlas.json").string(), reason);
    };
    const std::string noFrames = damaged("the atlas description has no \"frames\" object");
    const std::string arrayLayout = damaged("the atlas description is in the array layout");
    const std::string flag = damaged("the atlas entry \"white.png\" is malformed");
    const Opened damages[] = {
        {"interface/achievements/atlas.json",
         [](std::string text) { return ReplaceAll(text, "\"frames\"", "\"pictures\""); },
         {noFrames},
         ShowsOnlyPictures},
        {"interface/achievements/atlas.json",
         [](const std::string&) {
             // A well-formed entry, but listed in an array instead of keyed by its name.
             return R"({"frames": [{"filename": "white.png", "frame": {"x": 0, "y": 0, "w": 1,
                 "h": 1}}]})";
         },
         {arrayLayout},
         ShowsOnlyPictures},
        {"interface/achievements/atlas.json",
         [](std::string text) {
             // Searches from the entry on, so that a flag of an earlier entry is not the one
             // changed. The 5 is the length of the word false, and the new value is a string where
             // a boolean stood.
             const std::size_t white = text.find("\"white.png\"");
             return text.replace(text.find("false", white), 5, "\"no\"");
         },
         {flag},
         ShowsOnlyPictures},
    };
    // Two or more of the same line show that a failed reading is not kept: a later use of the
    // atlas reads the file again.
    for (const Opened& damage : damages)
        EXPECT_GE(OpenAndLeave(damage), 2) << damage.logged.front();
}

TEST_F(DamagedList, OpensWithAPictureThatDoesNotLoadAndStillUsesItsPath) {
    // The path found is loaded, and gives the placeholder, rather than no path at all.
    const auto lines = [](const std::string& path) {
        // Both lines carry the path without its extension, and both must be logged for a file that
        // is there but does not decode.
        return std::vector<std::string>{"Invalid file index entry found ( path=" + path + " )",
                                        "Warning: Does not exist ( " + path + " )"};
    };
    // Plain words, which lack even the beginning of a picture that a cut file may still have.
    const auto notAPicture = [](const std::string&) { return "Not a picture"; };
    const Opened damages[] = {
        {"interface/achievements/caught10.png", Half, lines("interface/achievements/caught10"),
         [](const List&) { return IsPlaceholder(Shown(*Row(0).icon)); }},
        {"interface/achievements/caught20.png", notAPicture,
         lines("interface/achievements/caught20"),
         [](const List&) { return IsPlaceholder(Shown(*Row(1).icon)); }},
        {"interface/achievements/SharedExitButton.png", Half,
         lines("interface/achievements/SharedExitButton"),
         [](const List& list) { return IsPlaceholder(CloseButton(list)); }},
    };
    for (const Opened& damage : damages)
        OpenAndLeave(damage);
}

TEST_F(DamagedList, OpensLeavingUndrawnTheViewsWhoseSpriteCannotBeBuilt) {
    // Both changes leave the atlas without white.png, one by breaking the JSON and one by renaming
    // the entry, so the same line is expected.
    const Opened damages[] = {
        // Text that is not JSON describes no pictures, and is not a fault of its own.
        {"interface/achievements/atlas.json",
         Half,
         {"The atlas \"interface/achievements/atlas\" has no picture \"white.png\""},
         ShowsOnlyPictures},
        {"interface/achievements/atlas.json",
         [](std::string text) { return ReplaceAll(text, "\"white.png\"", "\"black.png\""); },
         {"The atlas \"interface/achievements/atlas\" has no picture \"white.png\""},
         ShowsOnlyPictures},
    };
    for (const Opened& damage : damages)
        OpenAndLeave(damage);
}

TEST_F(DamagedList, OpensAsEverWithFilesThatItDoesNotReadOrThatItReadsAsTheyAre) {
    // The lists of expected lines are empty, which makes OpenAndLeave demand a log without errors.
    const Opened damages[] = {
        {"layouts/FBAuthDialog.xib.txt", Missing, {}, ShowsAll},
        {"layouts/FBAuthDialogContent.xib.txt", Half, {}, ShowsAll},
        {"layouts/spinner/UIActivityIndicatorViewStyleGraySmall_0.png", Missing, {}, ShowsAll},
        {"layouts/index.txt",
         [](std::string text) { return "\x1B[2J\xFF\n" + text; },
         {},
         ShowsAll},
        // A turned picture that would lie outside the texture is drawn as the description says.
        {"interface/achievements/atlas.json",
         [](std::string text) {
             // Changes each flag written this way, not just one, so that the description stays
             // well formed while its pictures are all said to be turned.
             return ReplaceAll(text, "\"rotated\": false", "\"rotated\": true");
         },
         {},
         ShowsAll},
    };
    for (const Opened& damage : damages)
        OpenAndLeave(damage);
}

} // namespace
} // namespace fangrove
