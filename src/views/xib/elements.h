#pragma once

#include "platform/markup/markup.h"
#include "views/xib/layout_error.h"

// How an archive's elements are read. What is said to throw throws a LayoutError with the line.
namespace fangrove::UIData {

[[noreturn]] void FailAt(const MarkupNode& element, std::string_view problem);

/// Throws when the attribute is missing.
std::string RequireAttribute(const MarkupNode& element, const char* name);
/// Empty when there is none, as for the members of a list.
std::string KeyOf(const MarkupNode& element);
/// Throws for an `object` with no class. An `array` leaves it off when it is a plain one.
std::string ClassOf(const MarkupNode& element);

bool IsObject(const MarkupNode& element);
/// An `object`, which is how version 7.10 writes every container, or an `array`.
bool IsContainer(const MarkupNode& element);

/// The first match of a path. Throws when there is none.
MarkupNode RequireChild(const MarkupNode& element, const char* path);
/// Throws unless the element holds a whole number.
int ReadInt(const MarkupNode& element);
/// A finite decimal number, with white space around it allowed.
std::optional<float> ParseDecimal(std::string_view text);

} // namespace fangrove::UIData
