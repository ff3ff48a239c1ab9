#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// Number texts take halves to the even neighbour and ignore the C locale.
namespace fangrove {

/// A whole number with thousands separators: "12,345".
std::string FormatThousands(double value);
/// At most one decimal: "2", "1.5".
std::string FormatOneDecimal(double value);
/// The shortest text that reads back as the same float.
std::string FormatShortest(float value);
/// "True" or "False".
std::string_view FormatBool(bool value);

using TextArgument = std::variant<int, float, std::string_view>;

/// Fills the placeholders {0}, {1} and so on. A number's placeholder may name its form, as in
/// {0:#,##0} or {0:0.#}. A placeholder with no argument stays as it is.
std::string FormatText(std::string_view pattern, std::initializer_list<TextArgument> arguments);

/// A decimal whole number with an optional sign and white space around it.
std::optional<int> ParseInt(std::string_view text);

std::string_view Trim(std::string_view text);
/// Keeps empty parts.
std::vector<std::string_view> Split(std::string_view text, std::string_view separator);
/// Splits at "\n" and "\r\n" and drops empty lines.
std::vector<std::string_view> SplitLines(std::string_view text);

/// Malformed bytes become U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);
/// Whether the bytes are UTF-8 text, with no malformed, overlong or cut-off character.
bool IsUtf8(std::string_view text);

/// Outside input, made safe to quote in a message: printable ASCII only, each other byte as "?",
/// and cut to `limit` characters, "..." marking the cut.
std::string Printable(std::string_view text, std::size_t limit = 60);
/// Whether Printable would give the text back as it is, uncut.
bool IsPrintable(std::string_view text);

/// The value of a decimal digit of any script, such as 3 for a full-width three; -1 for every
/// other character, also for one that names a number without being a digit, such as "三" or "½".
double DigitValue(char32_t c);

} // namespace fangrove
