#pragma once

#include "online/facebook/facebook.h"
#include "online/facebook/site.h"
#include "online/http/cookie_jar.h"
#include "online/http/url_request.h"
#include "support/restore.h"

namespace fangrove {

/// Puts back the online floor's static state: the login, the sites, the cookies, the user agent
/// and the request options. A fresh process starts with an empty cookie jar.
class OnlineState {
public:
    OnlineState() = default;
    ~OnlineState() { Base::CookieJar::Clear(); }

    OnlineState(const OnlineState&) = delete;
    OnlineState& operator=(const OnlineState&) = delete;

private:
    Restore<std::string> token{FB::Facebook::accessToken};
    Restore<std::string> expires{FB::Facebook::accessExpires};
    Restore<std::string> app{FB::Facebook::app};
    Restore<std::string> origin{FB::Site::origin};
    Restore<std::string> graph{FB::Site::graphBaseUrl};
    Restore<std::string> cookieDomain{Base::CookieJar::defaultDomain};
    Restore<std::string> userAgent{Base::URLRequest::userAgent};
    Restore<HttpOptions> options{Base::URLRequest::options};
};

} // namespace fangrove
