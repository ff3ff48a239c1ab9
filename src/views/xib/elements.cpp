#include "views/xib/elements.h"

#include "platform/core/text.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <memory>

namespace fangrove::UIData {

void FailAt(const MarkupNode& element, std::string_view problem) {
    throw LayoutError(fmt::format("Line {}: <{}> {}", element.Line(), element.Name(), problem));
}

std::string RequireAttribute(const MarkupNode& element, const char* name) {
    if (std::optional<std::string> value = element.Attribute(name))
        return std::move(*value);
    FailAt(element, fmt::format("has no \"{}\" attribute", name));
}

std::string KeyOf(const MarkupNode& element) {
    return element.Attribute("key").value_or("");
}

std::string ClassOf(const MarkupNode& element) {
    return IsObject(element) ? RequireAttribute(element, "class")
                             : element.Attribute("class").value_or("");
}

bool IsObject(const MarkupNode& element) {
    return element.Name() == "object";
}

bool IsContainer(const MarkupNode& element) {
    return IsObject(element) || element.Name() == "array";
}

MarkupNode RequireChild(const MarkupNode& element, const char* path) {
    if (std::optional<MarkupNode> child = element.SelectFirst(path))
        return std::move(*child);
    FailAt(element, fmt::format("has no {}", path));
}

int ReadInt(const MarkupNode& element) {
    if (const std::optional<int> number = ParseInt(element.InnerText()))
        return *number;
    FailAt(element, "does not hold a whole number");
}

std::optional<float> ParseDecimal(std::string_view text) {
    const std::string_view digits = Trim(text);
    const char* begin = std::to_address(digits.begin());
    const char* end = std::to_address(digits.end());
    float number = 0;
    const auto result = std::from_chars(begin, end, number);
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(number))
        return std::nullopt;
    return number;
}

} // namespace fangrove::UIData
