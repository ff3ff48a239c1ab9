/*
 * Answers questions about a release by finding its row in a constant table, which gives the
 * language, the Android values and the leaderboard support. The edition comes from the release
 * number itself instead. Identifiers, the version and the Chinese prefix come from the settings
 * handed to the constructor. Asset paths and leaderboard names are then built from the language
 * and the level tables.
 */
#include "game/release/build_setup.h"

#include "game/levels.h"

#include <fmt/core.h>

#include <stdexcept>

namespace fangrove {
namespace {

using enum BuildSetup::Languages;

// The defaults let an iOS row give only its name and language. The views point at string literals,
// which outlive every use.
struct ReleaseRow {
    std::string_view name;
    BuildSetup::Languages language = English;
    /// Both are empty off Android.
    std::string_view versionCodeSuffix;
    std::string_view pluginDirectory;
    bool hasLeaderboards = true;
};

// Rows must stand in the order of the Release enumerators, because RowOf uses the enumerator's
// value as the index.
constexpr std::array<ReleaseRow, releaseCount> releaseTable{{
    {"IOS_Itunes_Lite_English", English},
    {"IOS_Itunes_Pro_English", English},
    {"IOS_Itunes_Lite_Chinese", Chinese},
    {"IOS_Itunes_Pro_Chinese", Chinese},
    {"Android_Play_Lite_DontOverride", English, "10", "AndroidGooglePlay"},
    {"Android_Play_Pro_DontOverride", English, "10", "AndroidGooglePlay"},
    {"Android_Play_Lite_PVRTS", English, "50", "AndroidGooglePlay"},
    {"Android_Play_Pro_PVRTS", English, "50", "AndroidGooglePlay"},
    {"Android_Samsung_Lite_DontOverride", English, "10", "AndroidSamsung", false},
    {"Android_Samsung_Pro_DontOverride", English, "10", "AndroidSamsung"},
}};

// By level id. These names are separate from the ones in the save keys, where level 0 is
// "Multilane".
constexpr std::array<std::string_view, Levels::NUM_LEVEL_ID> leaderboardNames{
    "WorldTour", "NorthAmerica", "SouthAmerica", "Africa", "Asia", "Australia"};

[[noreturn]] void ThrowUndefined(std::string_view value, std::string_view release) {
    throw std::out_of_range(fmt::format("{} undefined for release: {}", value, release));
}

// Checks the range before indexing so that the error names the value wanted: release 12 gives
// "Language undefined for release: 12". The reference stays valid, as the table is static.
const ReleaseRow& RowOf(Release release, std::string_view valueWanted) {
    const int index = static_cast<int>(release);
    if (index < 0 || index >= releaseCount)
        ThrowUndefined(valueWanted, std::to_string(index));
    return releaseTable.at(index);
}

std::string LanguageFileName(BuildSetup::Languages language) {
    switch (language) {
    case English:
        return "english";
    case Chinese:
        return "chinese";
    }
    // Reached only by a value that is no enumerator, which a cast can produce.
    throw std::out_of_range("Unsupported langauge");
}

} // namespace

std::string BuildSetup::GetProductName() const {
    return RowOf(settings.release, "ProductName").language == Chinese ? "芳格罗" : "Fangrove";
}

std::string BuildSetup::GetBundleIdentifier() const {
    if (RowOf(settings.release, "BundleIdentifier").language == Chinese)
        return IsProVersion() ? settings.chineseProIdentifier : settings.chineseLiteIdentifier;
    return IsProVersion() ? settings.proIdentifier : settings.liteIdentifier;
}

BuildSetup::Languages BuildSetup::GetLanguage() const {
    return RowOf(settings.release, "Language").language;
}

bool BuildSetup::IsProVersion() const {
    // The lowest bit tells the editions apart: Android_Play_Pro_DontOverride is 5, so Pro, and
    // Android_Samsung_Lite_DontOverride is 8, so Lite. New releases must be added in Lite and Pro
    // pairs to keep this true.
    return (static_cast<int>(settings.release) & 1) != 0;
}

std::optional<std::string> BuildSetup::GetAndroidPluginDirectory() const {
    const auto directory = RowOf(settings.release, "AndroidPluginDirectory").pluginDirectory;
    if (directory.empty())
        return std::nullopt;
    return std::string(directory);
}

std::optional<std::string> BuildSetup::GetAndroidBundleVersionCode() const {
    const auto suffix = RowOf(settings.release, "AndroidBundleVersionCode").versionCodeSuffix;
    // An empty suffix marks a release without a version code, so the caller gets no value rather
    // than a bare version number.
    if (suffix.empty())
        return std::nullopt;
    return ComputeVersionCodeUsingSuffix(suffix);
}

// Drops the points and appends the suffix as text: "1.4.2" with "10" gives "14210".
std::string BuildSetup::ComputeVersionCodeUsingSuffix(std::string_view suffix) const {
    std::string code = settings.versionName;
    std::erase(code, '.');
    return code.append(suffix);
}

TextAssets BuildSetup::GetTextLanguage() const {
    const std::string language = LanguageFileName(GetLanguage());
    return {.name = GetLanguage() == Chinese ? "Chinese" : "English",
            .file = fmt::format("texts/{}.txt", language),
            .font = language};
}

AssetLanguage BuildSetup::GetAssetLanguage() const {
    const std::string language = LanguageFileName(GetLanguage());
    AssetLanguage set{.splashScreen = "interface/splash_" + language,
                      .mainMenuBackground = "interface/menu_" + language,
                      .fangroveLogo = "interface/logo_" + language};
    // Only the logo carries words, so the languages share the other pictures.
    set.preview.at(Levels::levelIdMultilane) = "pictures/preview_world_tour";
    // The two arrays are indexed differently: Asia, level 4, fills `loading[3]` and `preview[4]`.
    // The World Tour has a preview in slot 0 but no loading picture.
    for (const int levelId : Levels::ContinentLevelIds) {
        const std::string_view continent = continentAssetNames.at(levelId - 1);
        set.loading.at(levelId - 1) = fmt::format("pictures/loading_{}", continent);
        set.preview.at(levelId) = fmt::format("pictures/preview_{}", continent);
    }
    return set;
}

std::string BuildSetup::GetSocialPrefix() const {
    return GetLanguage() == Chinese ? settings.chinesePrefix : "grp.";
}

// Lets callers ask first, since GetLeaderboardName throws for a release without leaderboards.
bool BuildSetup::HasLeaderboards() const {
    return RowOf(settings.release, "LeaderboardName").hasLeaderboards;
}

// Joins prefix and name directly, so the prefix must bring its own point: an English release gives
// "grp.Africa" for level 3. A level id outside 0 to 5 throws from `at`.
std::string BuildSetup::GetLeaderboardName(int levelId) const {
    const ReleaseRow& row = RowOf(settings.release, "LeaderboardName");
    if (!row.hasLeaderboards)
        ThrowUndefined("LeaderboardName", row.name);
    return GetSocialPrefix().append(leaderboardNames.at(levelId));
}

} // namespace fangrove
