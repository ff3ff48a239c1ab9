#include "online/facebook/facebook.h"

#include "online/facebook/graph_api_request.h"
#include "online/facebook/page_requests.h"
#include "platform/core/log.h"

#include <algorithm>

namespace fangrove::FB {
namespace {

constexpr const char* scope = "publish_actions,user_games_activity";
constexpr int permissionPageLimit = 10;
constexpr int lowestScore = 1;

FBPermissionDocument GrantPermissions(const FBLoginResultDocument& login) {
    auto doc = FBPermissionRequest().get(login.permissionForm, login.url);
    for (int granted = 1; doc.nextPermission; ++granted) {
        if (granted == permissionPageLimit)
            throw FacebookError("Too many permission pages");
        doc = FBPermissionRequest().get(doc.permissionForm, doc.url);
    }
    return doc;
}

bool EndLogin(bool success, const std::string& message) {
    Log::Write(success ? Log::Level::Info : Log::Level::Warning, message);
    Base::CookieJar::Clear();
    return success;
}

std::string GraphUrl(std::string_view user, std::string_view subject) {
    return fmt::format("{}{}/{}?access_token={}", Site::graphBaseUrl, EscapeUrl(user), subject,
                       EscapeUrl(Facebook::accessToken));
}

} // namespace

bool Facebook::autoAuthorize(const std::string& app_key, const std::string& username,
                             const std::string& password) {
    app = app_key;
    const auto landing = FBLandingPageRequest().get(app_key, scope);
    const auto login = FBLoginRequest().get(landing.url, landing.form, username, password);
    if (!login.success)
        return EndLogin(false, "Error logging in : " + Clip(login.statusMessage));

    const auto doc = GrantPermissions(login);
    accessToken = doc.accessToken;
    accessExpires = doc.accessExpires;
    return EndLogin(doc.success, doc.success ? "Way we succeeded to login to facebook"
                                             : "We failedto log in to facebook");
}

std::optional<std::vector<FriendData>>
Facebook::GetFriendList(const std::string& forUser, bool includeOnlyThooseWithFBAppInstalled) {
    if (accessToken.empty())
        return std::nullopt;
    const std::string url = fmt::format("{}&fields={}id,name,picture", GraphUrl(forUser, "friends"),
                                        includeOnlyThooseWithFBAppInstalled ? "installed," : "");
    return ReadFriendList(FBGraphAPIRequest().get(url)).data;
}

std::optional<std::vector<ScoresData>> Facebook::GetScores(const std::string& /*application*/,
                                                           const std::string& forUser) {
    if (accessToken.empty())
        return std::nullopt;
    return ReadScores(FBGraphAPIRequest().get(GraphUrl(forUser, "scores"))).data;
}

bool Facebook::PostScore(int score) {
    if (accessToken.empty())
        return false;
    FBGraphAPIRequest request;
    request.SetMethod("POST");
    return ReadBoolean(request.get(
        fmt::format("{}&score={}", GraphUrl("me", "scores"), std::max(score, lowestScore))));
}

} // namespace fangrove::FB
