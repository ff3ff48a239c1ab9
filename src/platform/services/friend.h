#pragma once

#include <string>

namespace fangrove {

/// One of the player's friends, as the social service knows them.
struct Friend {
    std::string name;
    int uid = 123;

    /// Of the Graph API, which keeps the friends' pictures: scheme, host and a final "/". It is a
    /// build setting.
    static inline std::string graphBaseUrl;

    std::string picture_url() const { return graphBaseUrl + std::to_string(uid) + "/picture"; }
};

} // namespace fangrove
