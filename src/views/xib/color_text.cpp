#include "views/xib/color_text.h"

#include "platform/core/text.h"
#include "views/xib/elements.h"
#include "views/xib/ui_property.h"
#include "views/xib/xib_parser.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace fangrove::UIData {
namespace {

using Components = std::vector<float>;

struct ColorModel {
    std::string_view key;
    /// One more than this is an alpha.
    std::size_t componentCount;
    Vec3 (*toRgb)(const Components&);
};

constexpr std::array colorModels{
    ColorModel{"NSRGB", 3, [](const Components& c) { return Vec3(c[0], c[1], c[2]); }},
    ColorModel{"NSCMYK", 4,
               [](const Components& c) { return (1.0F - Vec3(c[0], c[1], c[2])) * (1 - c[3]); }},
    ColorModel{"NSWhite", 1, [](const Components& c) { return Vec3(c[0]); }},
};

/// Archives leave the padding off, may add a digit too many, and wrap long lines. Taking only
/// whole bytes copes with the first two.
std::optional<std::string> DecodeBase64(std::string_view code) {
    constexpr std::string_view digits =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    constexpr std::string_view whiteSpace = " \t\r\n";

    std::string bytes;
    unsigned bits = 0;
    int bitCount = 0;
    for (const char digit : code.substr(0, code.find_last_not_of("= \t\r\n") + 1)) {
        if (whiteSpace.find(digit) != std::string_view::npos)
            continue;
        const std::size_t value = digits.find(digit);
        if (value == std::string_view::npos)
            return std::nullopt;
        bits = bits << 6U | static_cast<unsigned>(value);
        bitCount += 6;
        if (bitCount >= 8) {
            bitCount -= 8;
            bytes += static_cast<char>(bits >> bitCount);
        }
    }
    return bytes;
}

Components ReadComponents(std::string_view text) {
    Components components;
    for (const std::string_view word :
         Split(text.substr(0, text.find_last_not_of('\0') + 1), " ")) {
        const std::optional<float> number = ParseDecimal(word);
        if (!number)
            throw LayoutError("A colour has a component that is not a number");
        components.push_back(Clamp01(*number));
    }
    return components;
}

int ToByte(float channel) {
    // Archives write n / 255 to a few digits, which can fall just short of n.
    constexpr float shortfall = 0.002F;
    return static_cast<int>(channel * 255 + shortfall);
}

} // namespace

std::string convertToColor(std::string_view code, int colorSpace, std::string_view key) {
    XIBParser::trace("convertToColor : {} {} {}", code, colorSpace, key);
    // The archived black stands for black whatever model it names.
    if (code == "MAA")
        return "#000000";
    const std::optional<std::string> decoded = DecodeBase64(code);
    if (!decoded)
        return "#FFFFFF";

    const auto* model = std::ranges::find(colorModels, key, &ColorModel::key);
    if (model == colorModels.end()) {
        XIBParser::trace("# skipped:19 {} {}", key, colorSpace);
        return "";
    }

    const Components components = ReadComponents(*decoded);
    if (components.size() < model->componentCount)
        throw LayoutError(fmt::format("An {} colour needs {} components but has {}", key,
                                      model->componentCount, components.size()));
    const Vec3 rgb = model->toRgb(components);
    std::string text =
        fmt::format("#{:02X}{:02X}{:02X}", ToByte(rgb.x), ToByte(rgb.y), ToByte(rgb.z));
    if (components.size() == model->componentCount + 1)
        text += ":" + FormatShortest(components.back());
    return text;
}

float UIBackgroundColor::channel(std::size_t index) const {
    const std::size_t start = 1 + 2 * index;
    if (value.starts_with('#') && value.size() >= start + 2) {
        const char* digits = value.data() + start;
        unsigned byte = 0;
        if (std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2)
            return static_cast<float>(byte) / 255;
    }
    throw LayoutError("Malformed colour text: " + value);
}

float UIBackgroundColor::a() const {
    const std::vector<std::string_view> parts = Split(value, ":");
    if (parts.size() < 2)
        return 1;
    if (const std::optional<float> alpha = ParseDecimal(parts[1]))
        return *alpha;
    throw LayoutError("Malformed alpha in colour text: " + value);
}

} // namespace fangrove::UIData
