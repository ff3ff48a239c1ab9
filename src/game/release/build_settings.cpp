/*
 * Fills a BuildSettings from the constants in the configured header, in two layers: identifiers
 * first, then the service addresses.
 */
#include "game/release/build_settings.h"

#include "configured_settings.h"

namespace fangrove {

BuildSettings BuildSettings::OfThisBuild() {
    // Starts from the offline settings so that the identifiers are listed in one place. The cast
    // does not check the number; BuildSetup does so when it looks up the release.
    BuildSettings settings = Offline(static_cast<Release>(configured::release));
    settings.priceServer = configured::priceServer;
    settings.metricsServer = configured::metricsServer;
    settings.likePage = configured::likePage;
    settings.facebookSite = configured::facebookSite;
    settings.facebookGraphApi = configured::facebookGraphApi;
    settings.facebookAppId = configured::facebookAppId;
    settings.facebookCookieDomain = configured::facebookCookieDomain;
    return settings;
}

// The address fields are not named here, so they stay empty and their services are not called.
BuildSettings BuildSettings::Offline(Release release) {
    return {
        .release = release,
        .versionName = configured::versionName,
        .liteIdentifier = configured::liteIdentifier,
        .proIdentifier = configured::proIdentifier,
        .chineseLiteIdentifier = configured::chineseLiteIdentifier,
        .chineseProIdentifier = configured::chineseProIdentifier,
        .chinesePrefix = configured::chinesePrefix,
    };
}

} // namespace fangrove
