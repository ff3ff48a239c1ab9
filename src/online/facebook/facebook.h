#pragma once

#include "online/facebook/graph_records.h"

#include <optional>
#include <string>
#include <vector>

namespace fangrove::FB {

/// Logs in through the mobile site, and reads and posts through the Graph API. Every request blocks
/// the caller, and a failed one throws HttpError or FacebookError.
class Facebook {
public:
    /// These last until the next login. Never log the token.
    static inline std::string accessToken;
    static inline std::string accessExpires;
    /// The application key of the last login.
    static inline std::string app;

    /// Shows the login dialog in a new root window. The scene must have a view engine.
    static void Authorize(const std::string& app_key);
    /// Walks the login and permission pages. False when the site says no.
    static bool autoAuthorize(const std::string& app_key, const std::string& username,
                              const std::string& password);

    /// Without a token these send nothing and give none or false. Only the first page is read.
    static std::optional<std::vector<FriendData>>
    GetFriendList(const std::string& forUser, bool includeOnlyThooseWithFBAppInstalled);
    static std::optional<std::vector<ScoresData>> GetScores(const std::string& application,
                                                            const std::string& forUser);
    static bool PostScore(int score);
};

} // namespace fangrove::FB
