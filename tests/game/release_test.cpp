/*
 * Checks the release table: every release number is turned into a BuildSetup with the same sample
 * inputs, and its product name, identifier, files, version code, plugin directory and leaderboard
 * are compared with one expected row. The position of a row is the release number, so the rows
 * must keep the order of the Release enumeration. A second test covers lookups with no entry,
 * which throw an error naming the release.
 */
#include "game/levels.h"
#include "game/release/build_setup.h"

#include <gmock/gmock.h>

namespace fangrove {
namespace {

using testing::StrEq;
using testing::ThrowsMessage;

// The cast lets a test pass a number beyond the last release, such as 10, as well as a real one.
BuildSetup SetupOf(int release) {
    return BuildSetup({.release = static_cast<Release>(release),
                       .versionName = "1.2.3",
                       .liteIdentifier = "lite",
                       .proIdentifier = "pro",
                       .chineseLiteIdentifier = "zh.lite",
                       .chineseProIdentifier = "zh.pro",
                       .chinesePrefix = "zh."});
}

TEST(ReleaseTest, EachReleaseHasItsOwnRow) {
    // A row left out still compiles and is compared as false and empty strings, so add one
    // whenever releaseCount grows.
    const struct {
        bool pro;
        std::string product, identifier, texts, versionCode, plugins, leaderboard;
    } rows[releaseCount]{
        {false, "Fangrove", "lite", "english", "", "", "grp.Asia"},
        {true, "Fangrove", "pro", "english", "", "", "grp.Asia"},
        {false, "芳格罗", "zh.lite", "chinese", "", "", "zh.Asia"},
        {true, "芳格罗", "zh.pro", "chinese", "", "", "zh.Asia"},
        {false, "Fangrove", "lite", "english", "12310", "AndroidGooglePlay", "grp.Asia"},
        {true, "Fangrove", "pro", "english", "12310", "AndroidGooglePlay", "grp.Asia"},
        {false, "Fangrove", "lite", "english", "12350", "AndroidGooglePlay", "grp.Asia"},
        {true, "Fangrove", "pro", "english", "12350", "AndroidGooglePlay", "grp.Asia"},
        {false, "Fangrove", "lite", "english", "12310", "AndroidSamsung", ""},
        {true, "Fangrove", "pro", "english", "12310", "AndroidSamsung", "grp.Asia"},
    };
    for (int release = 0; release < releaseCount; ++release) {
        SCOPED_TRACE(release);
        const BuildSetup setup = SetupOf(release);
        const auto& row = rows[release];
        EXPECT_EQ(setup.IsProVersion(), row.pro);
        EXPECT_EQ(setup.GetProductName(), row.product);
        EXPECT_EQ(setup.GetBundleIdentifier(), row.identifier);
        EXPECT_EQ(setup.GetTextLanguage().file, "texts/" + row.texts + ".txt");
        EXPECT_EQ(setup.GetAssetLanguage().splashScreen, "interface/splash_" + row.texts);
        // Releases with no version code compare as empty. In 12310, the 123 matches versionName
        // 1.2.3 without its dots, and a two-digit ending, 10 or 50, follows.
        EXPECT_EQ(setup.GetAndroidBundleVersionCode().value_or(""), row.versionCode);
        EXPECT_EQ(setup.GetAndroidPluginDirectory().value_or(""), row.plugins);
        // The name may be asked for only when HasLeaderboards is true; release 8 has none, and
        // GetLeaderboardName throws out_of_range for it.
        EXPECT_EQ(setup.HasLeaderboards() ? setup.GetLeaderboardName(Levels::levelIdAsia) : "",
                  row.leaderboard);
    }
}

TEST(ReleaseTest, AValueThatTheTableLacksNamesTheRelease) {
    EXPECT_THAT([] { SetupOf(8).GetLeaderboardName(0); },
                ThrowsMessage<std::out_of_range>(StrEq(
                    "LeaderboardName undefined for release: Android_Samsung_Lite_DontOverride")));
    EXPECT_THAT([] { SetupOf(10).GetProductName(); },
                ThrowsMessage<std::out_of_range>(StrEq("ProductName undefined for release: 10")));
}

} // namespace
} // namespace fangrove
