#pragma once

#include <string>

namespace fangrove {

/// Odd releases are the Pro edition, even ones Lite.
enum class Release {
    IOS_Itunes_Lite_English,
    IOS_Itunes_Pro_English,
    IOS_Itunes_Lite_Chinese,
    IOS_Itunes_Pro_Chinese,
    Android_Play_Lite_DontOverride,
    Android_Play_Pro_DontOverride,
    Android_Play_Lite_PVRTS,
    Android_Play_Pro_PVRTS,
    Android_Samsung_Lite_DontOverride,
    Android_Samsung_Pro_DontOverride,
};

inline constexpr int releaseCount = 10;

/// What is chosen when the game is built; see cmake/settings.cmake. A test may choose otherwise.
struct BuildSettings {
    Release release = Release::Android_Play_Pro_DontOverride;
    std::string versionName;

    /// Application identifiers. Each has a save of its own.
    std::string liteIdentifier;
    std::string proIdentifier;
    std::string chineseLiteIdentifier;
    std::string chineseProIdentifier;
    /// Begins the Chinese releases' leaderboard and achievement ids, and ends in a point.
    std::string chinesePrefix;

    /// Addresses, with no trailing slash. The game never calls on a service whose address is empty.
    std::string priceServer;
    std::string metricsServer;
    std::string likePage;
    std::string facebookSite;
    std::string facebookGraphApi;
    std::string facebookAppId;
    /// Where the login's cookies that name no domain may go. When empty, only back to their sender.
    std::string facebookCookieDomain;

    static BuildSettings OfThisBuild();
    /// This build's identifiers, as another release and with no addresses.
    static BuildSettings Offline(Release release = Release::Android_Play_Pro_DontOverride);
};

} // namespace fangrove
