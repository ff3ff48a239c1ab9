#pragma once

#include "online/http/cookie.h"

namespace fangrove::Base {

/// The cookies that the Facebook client's requests share. For one thread at a time.
class CookieJar {
public:
    /// A build setting: the domain of the social network's cookies that name none.
    static inline std::string defaultDomain;

    /// The cookies of a Set-Cookie header, or of several joined with commas.
    static std::vector<Cookie> ParseSetCookie(std::string_view text);

    /// Takes the place of any cookie of the same name.
    static void AddCookie(Cookie cookie);
    /// Adds the cookies of a reply's header, but for those that claim a domain not the sender's.
    static void Receive(std::string_view setCookie, const Url& sender);

    /// The Cookie header of the main client: every cookie whose domain and path cover the URL.
    static std::string GetAsCookieContainer(const Url& url);
    /// The Cookie header of the second client: the cookies of the URL's domain that are not marked
    /// deleted, each followed by "; ".
    static std::string GetAsCookieString(const Url& url, bool ignore_m_ts);

    static const std::vector<Cookie>& Content() { return content; }
    static void Clear() { content.clear(); }

private:
    static inline std::vector<Cookie> content;
};

} // namespace fangrove::Base
