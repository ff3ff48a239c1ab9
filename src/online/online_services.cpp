/*
 * Copies the addresses in the build settings to a new ServerLog component and to static fields of
 * the Facebook site and the cookie jar, replacing their earlier values.
 */
#include "online/online_services.h"

#include "online/facebook/site.h"
#include "online/http/cookie_jar.h"
#include "online/server_log.h"
#include "platform/scene/scene.h"

namespace fangrove {

void AddOnlineServices(const BuildSettings& settings) {
    Scene::AddObject("ServerLog").Add<ServerLog>().serverAddress = settings.metricsServer;
    FB::Site::origin = settings.facebookSite;
    FB::Site::graphBaseUrl = settings.facebookGraphApi + "/";
    Base::CookieJar::defaultDomain = settings.facebookCookieDomain;
}

} // namespace fangrove
