#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace fangrove {

class MarkupError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// An element of an XML or HTML document, or the document itself. Every node keeps its whole
/// document alive. Parsing reads nothing but the given text: no file, no network.
class MarkupNode {
public:
    /// Throws MarkupError when the text is not well-formed, is nested hundreds deep or declares a
    /// document type, which is where entities would be defined. Indentation is dropped.
    static MarkupNode ParseXml(std::string_view text);
    /// Makes what it can of any UTF-8 text, as a browser would.
    static MarkupNode ParseHtml(std::string_view text);

    /// Empty for the document.
    std::string_view Name() const;
    std::optional<std::string> Attribute(const char* name) const;
    /// All the characters inside it, with entities decoded.
    std::string InnerText() const;
    /// What is inside it as markup, so an ampersand stays "&amp;".
    std::string InnerMarkup() const;
    int Line() const;

    std::optional<MarkupNode> Parent() const;
    /// Elements only.
    std::vector<MarkupNode> Children() const;

    /// The elements that an XPath query selects from this node, in document order. A query is code:
    /// never build one from outside input. A malformed one throws MarkupError.
    std::vector<MarkupNode> Select(const char* query) const;
    std::optional<MarkupNode> SelectFirst(const char* query) const;

private:
    /// Stands for the parser's node type, whose header stays out of this one.
    struct Raw;

    explicit MarkupNode(std::shared_ptr<Raw> raw) : raw(std::move(raw)) {}

    MarkupNode InSameDocument(void* node) const;

    std::shared_ptr<Raw> raw;
};

} // namespace fangrove
