#pragma once

#include "online/facebook/site.h"
#include "online/http/cookie_jar.h"

namespace fangrove::FB {

class FBGraphAPIRequest {
public:
    void SetMethod(std::string m) { method = std::move(m); }

    /// The reply's text. The token in the URL is the only credential: no cookie goes with it.
    std::string get(std::string url) const {
        Base::CookieJar::Clear();
        return MakeBrowserRequest(method, std::move(url)).StartSynchronous().textData;
    }

private:
    std::string method = "GET";
};

} // namespace fangrove::FB
