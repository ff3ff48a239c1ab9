/*
 * Formats numbers and message patterns, parses whole numbers, cuts text into pieces and converts
 * between UTF-8 and code points. FormatText relies on Split and ParseInt to read a placeholder and
 * on the number formatters to fill it. Trim, Split and SplitLines return views into the caller's
 * text, which must outlive them. DecodeUtf8 and EncodeUtf8 mirror each other, and IsUtf8 depends
 * on that.
 */
#include "platform/core/text.h"

#include <fmt/core.h>
#include <unicode/uchar.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <memory>

namespace fangrove {

namespace {

constexpr char32_t replacementCharacter = 0xFFFD;

// The form matters only for numbers. A form other than the two known ones is ignored, and the
// number gets its plain text.
std::string FormatArgument(const TextArgument& argument, std::string_view form) {
    if (const auto* text = std::get_if<std::string_view>(&argument))
        return std::string(*text);
    const auto* whole = std::get_if<int>(&argument);
    const double number = whole ? static_cast<double>(*whole) : std::get<float>(argument);
    if (form == "#,##0")
        return FormatThousands(number);
    if (form == "0.#")
        return FormatOneDecimal(number);
    // The float itself is passed on, not its double copy: 0.1F widened to double would print as
    // 0.10000000149011612.
    return whole ? std::to_string(*whole) : FormatShortest(std::get<float>(argument));
}

/// Adding zero turns a negative zero into a plain one.
double RoundToEven(double value) {
    return std::nearbyint(value) + 0.0;
}

/// How many bytes follow the first of a character, or -1 when no character starts with it.
int TrailingBytes(unsigned char lead) {
    if (lead < 0x80)
        return 0;
    // 0x80 to 0xBF only continue a character, 0xC0 and 0xC1 could only begin an overlong one, and
    // leads above 0xF4 lie beyond U+10FFFF.
    if (lead < 0xC2 || lead > 0xF4)
        return -1;
    return lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
}

bool IsPrintableByte(char byte) {
    // A byte from 0x80 up fails whether char is signed or not: it is either negative or above '~'.
    return byte >= ' ' && byte <= '~';
}

} // namespace

std::string FormatThousands(double value) {
    std::string text = fmt::format("{:.0f}", RoundToEven(value));
    const int firstDigit = text.front() == '-' ? 1 : 0;
    // Going from right to left keeps the places still to come valid after each insertion. For
    // "-123456", place 4 gives "-123,456", and place 1 stops the loop before a comma can follow
    // the sign.
    for (int place = static_cast<int>(text.size()) - 3; place > firstDigit; place -= 3)
        text.insert(place, ",");
    return text;
}

std::string FormatOneDecimal(double value) {
    // 0.25 becomes 2.5, rounds to the even 2, and comes out as 0.2.
    return fmt::format("{}", RoundToEven(value * 10) / 10);
}

std::string FormatShortest(float value) {
    return fmt::format("{}", value);
}

std::string_view FormatBool(bool value) {
    return value ? "True" : "False";
}

std::string FormatText(std::string_view pattern, std::initializer_list<TextArgument> arguments) {
    std::string text;
    while (true) {
        const std::size_t open = pattern.find('{');
        const std::size_t close = pattern.find('}', open);
        // With no '{' left, open is npos, so the search for '}' fails too and this one test covers
        // both cases.
        if (close == std::string_view::npos)
            return text.append(pattern);
        const auto parts = Split(pattern.substr(open + 1, close - open - 1), ":");
        // Split returns at least one part, so front() is valid. A name that is not a number
        // becomes -1, and the placeholder is then copied unchanged.
        const int index = ParseInt(parts.front()).value_or(-1);
        if (index >= 0 && index < std::ssize(arguments)) {
            text += pattern.substr(0, open);
            text += FormatArgument(std::data(arguments)[index], parts.size() > 1 ? parts[1] : "");
        } else {
            text += pattern.substr(0, close + 1);
        }
        // Only the pattern is scanned further, so braces inside an inserted argument are never
        // taken for placeholders.
        pattern.remove_prefix(close + 1);
    }
}

std::optional<int> ParseInt(std::string_view text) {
    text = Trim(text);
    // std::from_chars accepts a minus but no plus. The plus stays in "+-5" so that it is refused
    // rather than read as -5.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    int value = 0;
    const char* end = std::to_address(text.end());
    const auto [stop, error] = std::from_chars(std::to_address(text.begin()), end, value);
    // Empty text and numbers too large for an int set the error. "12a" sets none, but stops before
    // the end.
    if (error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view whiteSpace = " \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(whiteSpace);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(whiteSpace) - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> parts;
    while (true) {
        // An empty separator would be found at position 0 forever, so the text is returned whole
        // as one part.
        const std::size_t end = separator.empty() ? std::string_view::npos : text.find(separator);
        parts.push_back(text.substr(0, end));
        if (end == std::string_view::npos)
            return parts;
        text.remove_prefix(end + separator.size());
    }
}

std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    for (std::string_view line : Split(text, "\n")) {
        // The '\r' goes before the test for emptiness, so that a blank line ending in "\r\n" is
        // dropped as well.
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        if (!line.empty())
            lines.push_back(line);
    }
    return lines;
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string decoded;
    std::size_t next = 0;
    while (next < text.size()) {
        const auto lead = static_cast<unsigned char>(text[next++]);
        int missing = TrailingBytes(lead);
        // The mask keeps the lead byte's payload: 0x1F, 0x0F or 0x07 for one, two or three
        // trailing bytes.
        char32_t code = missing > 0 ? lead & (0x3FU >> missing) : lead;
        // A byte that does not continue the character is left unread, so E2 82 41 gives U+FFFD and
        // then 'A'. An invalid lead has -1 missing, skips the loop and is replaced too.
        for (; missing > 0 && next < text.size() && (text[next] & 0xC0) == 0x80; --missing)
            code = code << 6U | (text[next++] & 0x3FU);
        decoded += missing == 0 ? code : replacementCharacter;
    }
    return decoded;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string encoded;
    for (const char32_t code : text) {
        const int trailing = code < 0x80 ? 0 : code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
        // The shift leaves 0xC0, 0xE0 or 0xF0 in the low byte, which is all the cast keeps. U+00E9
        // has one trailing byte and becomes C3 A9.
        const unsigned marker = trailing == 0 ? 0 : 0xFF80U >> trailing;
        encoded += static_cast<char>(marker | code >> (6 * trailing));
        for (int byte = trailing - 1; byte >= 0; --byte)
            encoded += static_cast<char>(0x80U | (code >> (6 * byte) & 0x3FU));
    }
    return encoded;
}

double DigitValue(char32_t c) {
    // Only decimal digits: a character that merely names a number, such as a numeral
    // ideograph or a fraction, has no digit value.
    return u_charDigitValue(static_cast<UChar32>(c));
}

bool IsUtf8(std::string_view text) {
    // A broken character comes back as the bytes of U+FFFD and an overlong one comes back shorter,
    // so neither matches its source.
    return EncodeUtf8(DecodeUtf8(text)) == text;
}

bool IsPrintable(std::string_view text) {
    return std::ranges::all_of(text, IsPrintableByte);
}

std::string Printable(std::string_view text, std::size_t limit) {
    constexpr std::string_view cut = "...";
    const bool cutting = text.size() > limit;
    std::string printable;
    // Room for the dots comes out of the limit: at 60, a text of 61 bytes keeps 57. std::min stops
    // the unsigned subtraction from wrapping for limits under 3.
    for (const char byte : text.substr(0, cutting ? limit - std::min(limit, cut.size()) : limit))
        printable += IsPrintableByte(byte) ? byte : '?';
    if (cutting)
        printable += cut;
    return printable;
}

} // namespace fangrove
