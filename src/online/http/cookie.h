#pragma once

#include "platform/web/url.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fangrove::Base {

struct Cookie {
    struct Attribute {
        std::string name;
        std::string value;

        bool operator==(const Attribute&) const = default;
    };

    std::string name;
    std::string value;
    /// In order, and spelled as they were sent.
    std::vector<Attribute> attributes;

    /// Attribute names are compared without regard to case.
    std::optional<std::string> Find(std::string_view attribute) const;
    /// A second value for an attribute takes the place of the first.
    void Set(std::string attribute, std::string attributeValue);

    /// Whether its "path" attribute, "/" when absent, covers the URL.
    bool CoversPathOf(const Url& url) const;

    bool operator==(const Cookie&) const = default;
};

/// Whether the host is that domain or lies under it. A leading dot on the domain means nothing.
bool IsInDomain(std::string_view host, std::string_view domain);

} // namespace fangrove::Base
