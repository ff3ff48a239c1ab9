/*
 * Parses Set-Cookie text, keeps the resulting cookies in one static list and writes Cookie headers
 * from it. Receive runs a reply's text through SetCookieReader, fills in a missing domain where
 * needed, and passes on to AddCookie the cookies whose domain covers the sender. The two header
 * writers then filter that same list, both of them by domain and the "secure" attribute through
 * MayGoTo.
 */
#include "online/http/cookie_jar.h"

#include "platform/core/text.h"
#include "platform/web/ascii.h"

#include <algorithm>
#include <array>

namespace fangrove::Base {
namespace {

constexpr std::array<std::string_view, 7> weekdays = {"monday", "tuesday",  "wednesday", "thursday",
                                                      "friday", "saturday", "sunday"};

bool IsWeekday(std::string_view text) {
    const std::string lower = ToLowerAscii(text);
    // Matches the full name or its first three letters: "Thu" and "Thursday" pass, "Thur" does
    // not.
    return std::ranges::any_of(
        weekdays, [&](std::string_view day) { return lower == day || lower == day.substr(0, 3); });
}

/// Reads a Set-Cookie text. ";" ends a name and its value, and "," a whole cookie, except inside
/// double quotes, which are dropped, and after the weekday of a date.
class SetCookieReader {
public:
    std::vector<Cookie> Read(std::string_view text) && {
        bool quoted = false;
        for (const char c : text) {
            if (c == '"')
                quoted = !quoted;
            else if (quoted || !ReadSeparator(c))
                (inValue ? value : name) += c;
        }
        // The last pair has no separator after it, so it is closed here.
        EndPair();
        return std::move(cookies);
    }

private:
    bool ReadSeparator(char c) {
        // Only the first "=" of a pair separates. In "a=b=c" the second one falls through to false
        // and stays in the value, "b=c".
        if (c == '=' && !inValue) {
            inValue = true;
        } else if (c == ';') {
            EndPair();
        } else if (c == ',' && !IsAfterWeekday()) {
            EndPair();
            inAttributes = false;
        } else {
            return false;
        }
        return true;
    }

    // At the comma of "expires=Thu, 01 Jan" the value so far is "Thu", so the comma belongs to the
    // date and starts no new cookie.
    bool IsAfterWeekday() const {
        return inAttributes && ToLowerAscii(Trim(name)) == "expires" && IsWeekday(Trim(value));
    }

    void EndPair() {
        std::string key(Trim(name));
        std::string text(Trim(value));
        // The first pair becomes the cookie itself, even with an empty name, so that the
        // attributes after "=x" do not land on the cookie before it. An empty pair, as after a
        // trailing ";", adds nothing.
        if (!inAttributes && (inValue || !key.empty())) {
            cookies.push_back({.name = std::move(key), .value = std::move(text)});
            inAttributes = true;
        } else if (!key.empty()) {
            // A key that gets here is an attribute, and inAttributes is set only after a push, so
            // there is a last cookie.
            cookies.back().Set(std::move(key), std::move(text));
        }
        name.clear();
        value.clear();
        inValue = false;
    }

    std::vector<Cookie> cookies;
    std::string name;
    std::string value;
    bool inValue = false;
    bool inAttributes = false;
};

std::string DomainOf(const Cookie& cookie) {
    return cookie.Find("domain").value_or(CookieJar::defaultDomain);
}

bool MayGoTo(const Cookie& cookie, const Url& url) {
    return IsInDomain(url.host, DomainOf(cookie)) && (url.IsHttps() || !cookie.Find("secure"));
}

} // namespace

std::vector<Cookie> CookieJar::ParseSetCookie(std::string_view text) {
    return SetCookieReader().Read(text);
}

void CookieJar::AddCookie(Cookie cookie) {
    if (cookie.name.empty())
        return;
    const auto old = std::ranges::find(content, cookie.name, &Cookie::name);
    // A replacement keeps the old cookie's position, and with it the order in the headers.
    if (old == content.end())
        content.push_back(std::move(cookie));
    else
        *old = std::move(cookie);
}

void CookieJar::Receive(std::string_view setCookie, const Url& sender) {
    for (Cookie& cookie : ParseSetCookie(setCookie)) {
        // The default domain is only for cookies that come from it.
        if (!cookie.Find("domain") && !IsInDomain(sender.host, defaultDomain))
            cookie.Set("domain", sender.host);
        // Checked after the domain is filled in: a cookie that was just given the sender's own
        // host passes.
        if (IsInDomain(sender.host, DomainOf(cookie)))
            AddCookie(std::move(cookie));
    }
}

std::string CookieJar::GetAsCookieContainer(const Url& url) {
    std::string header;
    for (const Cookie& cookie : content)
        if (MayGoTo(cookie, url) && cookie.CoversPathOf(url))
            header += (header.empty() ? "" : "; ") + cookie.name + "=" + cookie.value;
    return header;
}

std::string CookieJar::GetAsCookieString(const Url& url, bool ignore_m_ts) {
    std::string header;
    for (const Cookie& cookie : content) {
        const bool leftOut = cookie.value == "deleted" || (ignore_m_ts && cookie.name == "m_ts");
        if (!leftOut && MayGoTo(cookie, url))
            header += cookie.name + "=" + cookie.value + "; ";
    }
    return header;
}

} // namespace fangrove::Base
