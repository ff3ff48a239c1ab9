/*
 * Prints the records of a layout file as an indented tree, followed by the connections between
 * them. RunLayout reads the whole file into a string, parses it as XML, lets XIBParser build the
 * records from that and walks each root. PrintTree gives every record one line and calls itself
 * for the records below it, while DescribeView fills in the end of the line for views.
 */
#include "playtest/commands.h"
#include "views/xib/xib_parser.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace fangrove {
namespace {

using namespace UIData;

std::string ReadFile(const std::string& path) {
    std::ifstream file;
    // On Linux a stream can open a directory and then read nothing from it, so only regular files
    // are opened. Anything else leaves the stream closed and ends in the same error as a missing
    // file.
    if (std::filesystem::is_regular_file(path))
        file.open(path, std::ios::binary);
    if (!file.is_open())
        throw std::runtime_error("Could not open " + path);
    return {std::istreambuf_iterator<char>(file), {}};
}

std::string DescribeView(const UIView& view) {
    const UIFrame& frame = view.frame;
    std::string text = fmt::format(" frame=({}, {}, {}, {})", frame.origin.x, frame.origin.y,
                                   frame.size.x, frame.size.y);
    // Only properties that hold text are listed; the cast gives null for the other kinds, which
    // are skipped.
    for (const auto& [name, property] : view.properties)
        if (const auto* textual = dynamic_cast<const UITextualProperty*>(property.get()))
            text += fmt::format(" {}=\"{}\"", name, textual->value);
    return text;
}

void PrintTree(const XIBParser& file, const UIObject* record, int depth) {
    // A controller may have no view, and its null pointer ends up here.
    if (!record)
        return;
    // The empty string is padded to two spaces per level, so a record at depth 3 starts after six.
    fmt::print("{:{}}{}", "", 2 * depth, record->obj);
    if (!record->id.empty())
        fmt::print(" id={}", record->id);
    if (!record->name.value_or("").empty())
        fmt::print(" name=\"{}\"", *record->name);
    // The custom class is looked up by the record's id, which is why the file is passed down the
    // whole tree.
    if (const auto customClass = file.getCustumClassNameForObjectWithRef(record->id))
        fmt::print(" class={}", *customClass);

    const auto* view = dynamic_cast<const UIView*>(record);
    fmt::print("{}\n", view ? DescribeView(*view) : "");
    if (view)
        for (const auto& subview : view->subviews)
            PrintTree(file, subview.get(), depth + 1);
    if (const auto* controller = dynamic_cast<const UIViewController*>(record))
        PrintTree(file, controller->view.get(), depth + 1);
    if (const auto* controller = dynamic_cast<const UIController*>(record))
        for (const auto& held : controller->views)
            PrintTree(file, held.get(), depth + 1);
}

} // namespace

void RunLayout(Arguments& arguments) {
    // The parser's flag is static and has to be set before exec runs, or the parse goes untraced.
    XIBParser::debugOn = arguments.TakeFlag("--trace");
    const std::string path = arguments.TakeWord("a layout file");
    arguments.Finish();

    const XIBParser file = XIBParser::exec(MarkupNode::ParseXml(ReadFile(path)));
    for (const auto& root : file._rootObjects)
        PrintTree(file, root.get(), 0);
    for (const IBConnectionRecord& connection : file.getAllConnectionRecords())
        if (connection.outletConnection || connection.eventConnection)
            fmt::print("{} {}.{} -> {}\n", connection.outletConnection ? "outlet" : "event",
                       connection.source, connection.label, connection.destination);
}

} // namespace fangrove
