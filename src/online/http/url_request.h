#pragma once

#include "platform/web/http.h"
#include "platform/web/url.h"

#include <string>
#include <string_view>
#include <vector>

namespace fangrove::Base {

struct FormField {
    std::string name;
    std::string value;
};

/// In the order in which they are posted.
using FormFields = std::vector<FormField>;

/// Whether a form meant for one address may be posted to another: only within the same origin, or
/// from http up to https on the same host.
bool MayCarryForm(const Url& meantFor, const Url& target);

struct HTTPResponse {
    std::string textData;
};

/// One blocking request of the Facebook client. It follows redirects itself, so that the cookie jar
/// sees every reply on the way.
class URLRequest {
public:
    enum class Client {
        Main,
        /// Works on another thread, sends only its own fixed headers, and keeps no cookie and no
        /// `resultUrl`.
        Second,
    };

    static inline std::string userAgent =
        "Mozilla/5.0 (iPhone; CPU iPhone OS 6_1 like Mac OS X) AppleWebKit/536.26 "
        "(KHTML, like Gecko) Mobile/10B141";
    static inline HttpOptions options;

    std::string RequestType = "POST";
    /// Where the redirects ended.
    std::string resultUrl;

    static URLRequest MakeRequest(std::string url) { return URLRequest(std::move(url)); }

    /// Knows Referer, Accept, Accept-Language, Accept-Encoding, Connection and Content-Type, and
    /// ignores any other field. The headers do not follow a redirect.
    void addOrSetHeaderField(std::string_view field, std::string_view value);
    URLRequest& SetFormData(FormFields params);
    std::string createPostDataAsString() const;
    /// The same, as UTF-8 bytes.
    std::vector<unsigned char> createPostData() const;

    /// Call it once. Throws HttpError when there is no reply, an error status, or a redirect that
    /// must not be followed.
    HTTPResponse StartSynchronous(Client client = Client::Main);

private:
    explicit URLRequest(std::string url);

    std::string Request(Client client);
    HttpRequest ComposeForMainClient(const Url& target) const;
    HttpRequest ComposeForSecondClient(const Url& target) const;
    /// Turns this into the request that a redirect asks for. False for any other reply.
    bool TryFollow(const HttpReply& reply, const Url& sender);
    void FollowPermanentRedirect(const std::string& location, const Url& sender);
    void Retarget(std::string newUrl);
    std::string& Header(std::string_view field);

    std::string url;
    FormFields _params;
    bool simpleFormRequest = false;
    std::vector<HttpHeader> headers;
};

} // namespace fangrove::Base
