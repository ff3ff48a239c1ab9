#pragma once

#include "game/release/build_settings.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace fangrove {

/// Where one language is found.
struct TextAssets {
    std::string name;
    /// Under assets/.
    std::string file;
    /// The name of its files in assets/fonts/.
    std::string font;
};

/// The paths, under assets/, of the pictures that may differ by language.
struct AssetLanguage {
    /// By continent index.
    std::array<std::string, 5> loading;
    /// By level id.
    std::array<std::string, 6> preview;
    std::string splashScreen;
    std::string mainMenuBackground;
    std::string fangroveLogo;
};

/// Everything that follows from the choice of release. Each getter throws, naming the release, when
/// the table has no such value.
class BuildSetup {
public:
    using Releases = Release;
    enum class Languages { English, Chinese };

    explicit BuildSetup(BuildSettings settings) : settings(std::move(settings)) {}

    std::string GetProductName() const;
    std::string GetBundleIdentifier() const;
    Languages GetLanguage() const;
    bool IsProVersion() const;

    /// Both are empty for the iOS releases.
    std::optional<std::string> GetAndroidPluginDirectory() const;
    std::optional<std::string> GetAndroidBundleVersionCode() const;

    TextAssets GetTextLanguage() const;
    AssetLanguage GetAssetLanguage() const;

    /// What the social service's leaderboard and achievement ids begin with.
    std::string GetSocialPrefix() const;
    bool HasLeaderboards() const;
    std::string GetLeaderboardName(int levelId) const;

private:
    std::string ComputeVersionCodeUsingSuffix(std::string_view suffix) const;

    BuildSettings settings;
};

} // namespace fangrove
