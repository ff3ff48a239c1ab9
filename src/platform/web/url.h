#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace fangrove {

/// An absolute URL, taken apart exactly as the HTTP transport would. No part is unescaped.
struct Url {
    /// In lower case, as is the host.
    std::string scheme;
    std::string host;
    /// The scheme's usual port when none is given; empty when the scheme has none.
    std::string port;
    std::string path;
    /// Without the "#".
    std::string fragment;

    static std::optional<Url> Parse(std::string_view text);

    bool IsHttps() const { return scheme == "https"; }
    bool IsHttpOrHttps() const { return scheme == "http" || IsHttps(); }
    /// Scheme, host and port: the part that holds no secret, and so may be shown in a message.
    std::string Origin() const;
};

/// Writes every byte but letters, digits and "-._~" as %XX. It needs no library, so that an event
/// that cannot be sent can still be written down in the words that it would have gone out in.
std::string EscapeUrl(std::string_view text);
/// Decodes %XX, and reads "+" as a space. A "%" that two hexadecimal digits do not follow stays.
std::string UnescapeUrl(std::string_view text);
/// The first value of a name in a text like "a=1&b=2", unescaped.
std::optional<std::string> FindQueryValue(std::string_view query, std::string_view name);

} // namespace fangrove
