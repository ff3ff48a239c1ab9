#pragma once

#include <string>
#include <string_view>

namespace fangrove {

/// For comparing the names of hosts, headers and cookie attributes, whatever the C locale.
inline std::string ToLowerAscii(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

} // namespace fangrove
