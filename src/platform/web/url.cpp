#include "platform/web/url.h"

#include "platform/core/text.h"
#include "platform/web/ascii.h"
#include "platform/web/curl_library.h"

#include <algorithm>
#include <memory>

namespace fangrove {
namespace {

using CurlText = std::unique_ptr<char, decltype(&curl_free)>;

std::string Part(CURLU* url, CURLUPart part) {
    char* found = nullptr;
    Curl().url_get(url, part, &found, CURLU_DEFAULT_PORT);
    const CurlText text(found, Curl().free);
    return text ? text.get() : "";
}

} // namespace

std::optional<Url> Url::Parse(std::string_view text) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(Curl().url(), Curl().url_cleanup);
    if (text.find('\0') != std::string_view::npos ||
        Curl().url_set(url.get(), CURLUPART_URL, std::string(text).c_str(),
                       CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK)
        return std::nullopt;
    return Url{.scheme = ToLowerAscii(Part(url.get(), CURLUPART_SCHEME)),
               .host = ToLowerAscii(Part(url.get(), CURLUPART_HOST)),
               .port = Part(url.get(), CURLUPART_PORT),
               .path = Part(url.get(), CURLUPART_PATH),
               .fragment = Part(url.get(), CURLUPART_FRAGMENT)};
}

std::string Url::Origin() const {
    return scheme + "://" + host + (port.empty() ? "" : ":" + port);
}

std::string EscapeUrl(std::string_view text) {
    // libcurl takes a length of zero to mean a C string.
    if (text.empty())
        return {};
    const CurlText escaped(Curl().easy_escape(nullptr, text.data(), static_cast<int>(text.size())),
                           Curl().free);
    if (!escaped)
        throw std::bad_alloc();
    return escaped.get();
}

std::string UnescapeUrl(std::string_view text) {
    std::string spaced(text);
    std::ranges::replace(spaced, '+', ' ');
    int length = 0;
    const CurlText plain(
        Curl().easy_unescape(nullptr, spaced.c_str(), static_cast<int>(spaced.size()), &length),
        Curl().free);
    if (!plain)
        throw std::bad_alloc();
    return {plain.get(), static_cast<std::size_t>(length)};
}

std::optional<std::string> FindQueryValue(std::string_view query, std::string_view name) {
    for (const std::string_view pair : Split(query, "&")) {
        const std::size_t equals = pair.find('=');
        if (equals != std::string_view::npos && UnescapeUrl(pair.substr(0, equals)) == name)
            return UnescapeUrl(pair.substr(equals + 1));
    }
    return std::nullopt;
}

} // namespace fangrove
