#include "online/http/cookie.h"

#include "platform/web/ascii.h"

#include <algorithm>

namespace fangrove::Base {
namespace {

auto Named(std::string_view name) {
    return [lower = ToLowerAscii(name)](const Cookie::Attribute& attribute) {
        return ToLowerAscii(attribute.name) == lower;
    };
}

bool IsIpAddress(std::string_view host) {
    return host.starts_with('[') || host.find_first_not_of("0123456789.") == std::string_view::npos;
}

} // namespace

std::optional<std::string> Cookie::Find(std::string_view attribute) const {
    const auto found = std::ranges::find_if(attributes, Named(attribute));
    return found == attributes.end() ? std::nullopt : std::optional(found->value);
}

void Cookie::Set(std::string attribute, std::string attributeValue) {
    const auto found = std::ranges::find_if(attributes, Named(attribute));
    if (found == attributes.end())
        attributes.push_back({std::move(attribute), std::move(attributeValue)});
    else
        found->value = std::move(attributeValue);
}

bool Cookie::CoversPathOf(const Url& url) const {
    const std::string path = Find("path").value_or("/");
    return url.path == path || url.path.starts_with(path.ends_with('/') ? path : path + '/');
}

bool IsInDomain(std::string_view host, std::string_view domain) {
    if (domain.starts_with('.'))
        domain.remove_prefix(1);
    if (domain.empty())
        return false;
    const std::string lower = ToLowerAscii(domain);
    return host == lower || (!IsIpAddress(host) && host.ends_with('.' + lower));
}

} // namespace fangrove::Base
