#pragma once

#include "online/http/url_request.h"
#include "platform/services/friend.h"

#include <stdexcept>
#include <string>

namespace fangrove::FB {

/// Where the service is. These are build settings; while they are empty every request fails
/// without opening a connection.
struct Site {
    /// Of the mobile site: scheme and host.
    static inline std::string origin;
    /// Of the Graph API: scheme and host, and a final "/". The friends' pictures are there too.
    static inline std::string& graphBaseUrl = Friend::graphBaseUrl;
};

/// A page or a reply that is not what it should be. Its text quotes no value from either.
class FacebookError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// A request with the headers of a browser.
inline Base::URLRequest MakeBrowserRequest(std::string method, std::string url) {
    auto request = Base::URLRequest::MakeRequest(std::move(url));
    request.RequestType = std::move(method);
    request.addOrSetHeaderField("Accept",
                                "text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8");
    request.addOrSetHeaderField("Accept-Language", "en");
    request.addOrSetHeaderField("Connection", "Keep-Alive");
    return request;
}

} // namespace fangrove::FB
