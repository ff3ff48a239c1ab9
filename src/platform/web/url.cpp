/*
 * Takes URLs apart with libcurl's own parser, and escapes, unescapes and searches query text with
 * plain byte handling. Only Url::Parse() and its helper Part() need libcurl, so they can throw
 * HttpError when it cannot be loaded.
 */
#include "platform/web/url.h"

#include "platform/core/text.h"
#include "platform/web/ascii.h"
#include "platform/web/curl_library.h"

#include <memory>

namespace fangrove {
namespace {

using CurlText = std::unique_ptr<char, decltype(&curl_free)>;

bool IsUnreserved(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

/// The value of a hexadecimal digit, or -1.
int HexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// A part that the URL lacks leaves found null and reads as empty. The flag makes a missing port
// come back as the scheme's own, such as 443 for https. libcurl allocates the text, so its own
// free must release it.
std::string Part(CURLU* url, CURLUPart part) {
    char* found = nullptr;
    Curl().url_get(url, part, &found, CURLU_DEFAULT_PORT);
    const CurlText text(found, Curl().free);
    return text ? text.get() : "";
}

} // namespace

std::optional<Url> Url::Parse(std::string_view text) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(Curl().url(), Curl().url_cleanup);
    // A zero byte is refused because the C string would end there and the rest would go unchecked.
    // Schemes that libcurl does not support are accepted, so a caller that needs the web must also
    // ask IsHttpOrHttps().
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
    constexpr std::string_view digits = "0123456789ABCDEF";
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        if (IsUnreserved(c)) {
            escaped += c;
            continue;
        }
        // A plain char may be signed, and a byte over 0x7F would then give a negative index. As
        // unsigned, 0xC3 splits into 12 and 3 and is written "%C3".
        const auto byte = static_cast<unsigned char>(c);
        escaped += '%';
        escaped += digits[byte >> 4];
        escaped += digits[byte & 0xF];
    }
    return escaped;
}

std::string UnescapeUrl(std::string_view text) {
    std::string plain;
    plain.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Both digits must lie inside the text: in "a%4" the "%" is at 1, and 1 + 2 is not below
        // 3, so it stays. "%41" gives 4 * 16 + 1 = 65, the letter A.
        if (text[i] == '%' && i + 2 < text.size()) {
            const int high = HexValue(text[i + 1]);
            const int low = HexValue(text[i + 2]);
            if (high >= 0 && low >= 0) {
                plain += static_cast<char>(high * 16 + low);
                i += 2;
                continue;
            }
        }
        // A plus sign written as "%2B" was decoded above and never gets here, so it is not
        // mistaken for a space.
        plain += text[i] == '+' ? ' ' : text[i];
    }
    return plain;
}

std::optional<std::string> FindQueryValue(std::string_view query, std::string_view name) {
    // Splitting comes before unescaping, so an escaped "&" or "=" stays within its value:
    // "a=1%262" gives "1&2" for a. A pair without "=" is passed over, while "a=" gives an empty
    // text, which differs from no result.
    for (const std::string_view pair : Split(query, "&")) {
        const std::size_t equals = pair.find('=');
        if (equals != std::string_view::npos && UnescapeUrl(pair.substr(0, equals)) == name)
            return UnescapeUrl(pair.substr(equals + 1));
    }
    return std::nullopt;
}

} // namespace fangrove
