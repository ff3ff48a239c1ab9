/*
 * Checks cookies in two ways: by writing out what was parsed and parsing it again, and by
 * receiving the input from one host and asking for another's cookies.
 */
#include "online/http/cookie_jar.h"

#include <cstdint>
#include <cstdlib>

using namespace fangrove;
using namespace fangrove::Base;

namespace {

// Quotes keep separators inside a name or value from splitting it, as in "a"="1"; "path"="/";, for
// one cookie.
std::string WriteQuoted(const std::vector<Cookie>& cookies) {
    std::string text;
    for (const Cookie& cookie : cookies) {
        text += '"' + cookie.name + "\"=\"" + cookie.value + '"';
        for (const auto& [name, value] : cookie.attributes)
            text += "; \"" + name + "\"=\"" + value + '"';
        text += ";,";
    }
    return text;
}

} // namespace

/// What was read must read the same when written out again, and nothing that one host sends may
/// ever go to another.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto cookies = CookieJar::ParseSetCookie(text);
    if (CookieJar::ParseSetCookie(WriteQuoted(cookies)) != cookies)
        std::abort();

    const Url sender{.scheme = "https", .host = "a.test", .path = "/"};
    const Url other{.scheme = "https", .host = "b.org", .path = "/"};
    // A cookie filed under the default domain instead of its sender's would now show up for the
    // other host.
    CookieJar::defaultDomain = other.host;
    // The jar is shared by all runs in the process.
    CookieJar::Clear();
    CookieJar::Receive(text, sender);
    CookieJar::GetAsCookieContainer(sender);
    if (!CookieJar::GetAsCookieContainer(other).empty() ||
        !CookieJar::GetAsCookieString(other, false).empty())
        std::abort();
    return 0;
}
