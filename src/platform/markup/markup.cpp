/*
 * Wraps libxml2's trees in MarkupNode handles. ParseXml and ParseHtml return a handle to the
 * document itself, from which Children, Parent and Select reach other nodes. Every handle shares
 * ownership of the whole document, so the tree is freed only with the last of them. XML is refused
 * at its first fatal error, while HTML is repaired as far as the parser can.
 */
#include "platform/markup/markup.h"

#include <fmt/core.h>
#include <libxml/HTMLparser.h>
#include <libxml/HTMLtree.h>
#include <libxml/parser.h>
#include <libxml/xpath.h>

#include <limits>
#include <new>

namespace fangrove {
namespace {

template <class T>
std::unique_ptr<T, void (*)(T*)> Own(T* made, void (*release)(T*)) {
    if (!made)
        throw std::bad_alloc();
    return {made, release};
}

// Works for a document as well, because xmlDoc begins with the same fields as xmlNode, from the
// type and name to the links.
template <class Raw>
xmlNode* NodeOf(const std::shared_ptr<Raw>& raw) {
    return reinterpret_cast<xmlNode*>(raw.get());
}

template <class Raw>
std::shared_ptr<Raw> ShareDocument(xmlDoc* document) {
    return {reinterpret_cast<Raw*>(document),
            [](Raw* raw) { xmlFreeDoc(reinterpret_cast<xmlDoc*>(raw)); }};
}

const xmlChar* ToXml(const char* text) {
    return reinterpret_cast<const xmlChar*>(text);
}

std::string_view FromXml(const xmlChar* text) {
    // A string_view must not be built from a null pointer, which the library uses for a missing
    // name or text.
    return text ? reinterpret_cast<const char*>(text) : "";
}

std::string TakeText(xmlChar* text) {
    std::string copy(FromXml(text));
    xmlFree(text);
    return copy;
}

/// Left alone, the library prints its complaints to the standard error stream.
void PrepareLibrary() {
    xmlInitParser();
    // The library can keep this handler separately for each thread, so every entry point that may
    // report errors sets it again.
    xmlSetStructuredErrorFunc(nullptr, [](void*, auto) {});
}

/// Text as the library takes it.
struct Bytes {
    const char* first;
    int count;
};

Bytes BytesOf(std::string_view text) {
    // The library counts bytes in an int, which a longer text would overflow.
    if (text.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()))
        throw MarkupError("The document is too large");
    return {text.data(), static_cast<int>(text.size())};
}

/// Keeps the first fatal error, since the rest only follow from it.
void NoteFailure(xmlParserCtxt* parser, int line, std::string_view message) {
    auto& failure = *static_cast<std::string*>(parser->_private);
    if (failure.empty())
        failure = fmt::format("line {}: {}", line, message.substr(0, message.find('\n')));
}

} // namespace

MarkupNode MarkupNode::ParseXml(std::string_view text) {
    PrepareLibrary();
    std::string failure;
    const auto parser = Own(xmlNewParserCtxt(), xmlFreeParserCtxt);
    parser->_private = &failure;
    // Errors below fatal are let through, and the document is still accepted.
    parser->sax->serror = [](void* context, auto* error) {
        if (error->level == XML_ERR_FATAL && error->message)
            NoteFailure(static_cast<xmlParserCtxt*>(context), error->line, error->message);
    };
    // Called at a document type, before the declarations inside it are read, so no entity is
    // defined by the time parsing stops.
    parser->sax->internalSubset = [](void* context, auto...) {
        auto* stopped = static_cast<xmlParserCtxt*>(context);
        NoteFailure(stopped, stopped->input->line, "document types and entities are not accepted");
        xmlStopParser(stopped);
    };

    const Bytes bytes = BytesOf(text);
    MarkupNode document(
        ShareDocument<Raw>(xmlCtxtReadMemory(parser.get(), bytes.first, bytes.count, nullptr,
                                             nullptr, XML_PARSE_NONET | XML_PARSE_NOBLANKS)));
    // The document already has an owner here, so throwing frees it. A noted failure refuses it
    // even if the parser returned a tree.
    if (!document.raw || !failure.empty())
        throw MarkupError("Unreadable XML: " + (failure.empty() ? "no document" : failure));
    return document;
}

MarkupNode MarkupNode::ParseHtml(std::string_view text) {
    PrepareLibrary();
    const Bytes bytes = BytesOf(text);
    xmlDoc* document =
        htmlReadMemory(bytes.first, bytes.count, nullptr, "UTF-8",
                       HTML_PARSE_RECOVER | HTML_PARSE_NONET | HTML_PARSE_IGNORE_ENC |
                           HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING);
    // An empty document takes the place of none, so callers always get a node.
    if (!document)
        document = Own(htmlNewDocNoDtD(nullptr, nullptr), xmlFreeDoc).release();
    return MarkupNode(ShareDocument<Raw>(document));
}

std::string_view MarkupNode::Name() const {
    return FromXml(NodeOf(raw)->name);
}

std::optional<std::string> MarkupNode::Attribute(const char* name) const {
    // Tells a missing attribute from an empty one, which gives an empty string.
    if (!xmlHasProp(NodeOf(raw), ToXml(name)))
        return std::nullopt;
    return TakeText(xmlGetProp(NodeOf(raw), ToXml(name)));
}

std::string MarkupNode::InnerText() const {
    return TakeText(xmlNodeGetContent(NodeOf(raw)));
}

std::string MarkupNode::InnerMarkup() const {
    const auto buffer = Own(xmlBufferCreate(), xmlBufferFree);
    for (xmlNode* child = NodeOf(raw)->children; child; child = child->next)
        xmlNodeDump(buffer.get(), child->doc, child, 0, 0);
    return std::string(FromXml(xmlBufferContent(buffer.get())));
}

int MarkupNode::Line() const {
    return static_cast<int>(xmlGetLineNo(NodeOf(raw)));
}

// The root element's parent is the document, which has none itself.
std::optional<MarkupNode> MarkupNode::Parent() const {
    if (xmlNode* parent = NodeOf(raw)->parent)
        return InSameDocument(parent);
    return std::nullopt;
}

std::vector<MarkupNode> MarkupNode::Children() const {
    std::vector<MarkupNode> children;
    for (xmlNode* child = NodeOf(raw)->children; child; child = child->next)
        if (child->type == XML_ELEMENT_NODE)
            children.push_back(InSameDocument(child));
    return children;
}

std::vector<MarkupNode> MarkupNode::Select(const char* query) const {
    PrepareLibrary();
    const auto context = Own(xmlXPathNewContext(NodeOf(raw)->doc), xmlXPathFreeContext);
    // Relative queries start from this node, but one that begins with a slash starts from the
    // document: `.//a` searches below this node, `//a` everywhere.
    context->node = NodeOf(raw);
    xmlXPathObject* evaluated = xmlXPathEval(ToXml(query), context.get());
    if (!evaluated)
        throw MarkupError(fmt::format("Malformed XPath query: {}", query));
    const auto result = Own(evaluated, xmlXPathFreeObject);

    std::vector<MarkupNode> selected;
    // Null when the query yields a number, string or boolean, which selects nothing. Attributes
    // and text are dropped as well.
    if (const xmlNodeSet* nodes = result->nodesetval)
        for (int i = 0; i < nodes->nodeNr; ++i)
            if (nodes->nodeTab[i]->type == XML_ELEMENT_NODE)
                selected.push_back(InSameDocument(nodes->nodeTab[i]));
    return selected;
}

std::optional<MarkupNode> MarkupNode::SelectFirst(const char* query) const {
    const std::vector<MarkupNode> selected = Select(query);
    if (selected.empty())
        return std::nullopt;
    return selected.front();
}

MarkupNode MarkupNode::InSameDocument(void* node) const {
    // Points at the node but shares the document's reference count, so no node is ever freed by
    // itself.
    return MarkupNode({raw, static_cast<Raw*>(node)});
}

} // namespace fangrove
