/*
 * Turns the child elements of one archived view into a table of named properties. The reader first
 * indexes the document's colours that have an id; getProperties then walks a view's children in
 * order and hands each to a parser picked by element name, which goes on to pick by key or class.
 * The parsers put their entries in the table through Add, which refuses a repeated name. Colours
 * reached by reference may land in a second table, merged last so that the view's own entries win.
 */
#include "views/xib/property_reader.h"

#include "views/xib/color_text.h"
#include "views/xib/elements.h"
#include "views/xib/xib_parser.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <span>

namespace fangrove::UIData {
namespace {

using Json = nlohmann::json;
using PropertyPtr = std::shared_ptr<const UIProperty>;

/// Which property an element's key gives, and what the trace calls it.
struct KeyedProperty {
    std::string_view key;
    const char* name;
    // Builds the property of the right class from its text, so one lookup settles both the entry's
    // name and its type.
    PropertyPtr (*make)(std::string);
    std::string_view traceName;
};

constexpr KeyedProperty flags[] = {
    {"IBUIUserInteractionEnabled", "userInteractionEnabled", MakeProperty<UIUserInteractionEnabled>,
     "IBUIOn"},
    {"IBUIOn", "on", MakeProperty<UIOn>, "IBUIOn"},
};
// IBUIValue and IBUIProgress share the name "value", so a view that holds both is refused by Add.
constexpr KeyedProperty numbers[] = {
    {"IBUIValue", "value", MakeProperty<UIValue>, "IBUIValue"},
    {"IBUIProgress", "value", MakeProperty<UIValue>, "IBUIValue"},
    {"IBUIMinValue", "min", MakeProperty<UIMinValue>, "IBUIMinValue"},
    {"IBUIMaxValue", "max", MakeProperty<UIMaxValue>, "IBUIMaxValue"},
    {"IBUIAlpha", "alpha", MakeProperty<UIAlpha>, "IBUIAlpha"},
};
constexpr KeyedProperty images[] = {
    {"IBUIImage", "image", MakeProperty<UIImage>, "NSCustomResource"},
    {"IBUINormalBackgroundImage", "normalBackgroundImage", MakeProperty<UIImage>,
     "NSCustomResource"},
    {"IBUINormalImage", "normalImage", MakeProperty<UIImage>, "NSCustomResource"},
};
// No trace names are given here, since parseColor adds its entries without calling Trace.
constexpr KeyedProperty colors[] = {
    {"IBUIBackgroundColor", "backgroundColor", MakeProperty<UIBackgroundColor>},
    {"IBUITextColor", "textColor", MakeProperty<UITextColor>},
    {"IBUINormalTitleColor", "normalTitleColor", MakeProperty<UITextColor>},
};

// The result points into one of the constant tables above and so stays valid for the whole run.
// Null means that the key is not listed, and callers then add nothing.
const KeyedProperty* FindByKey(std::span<const KeyedProperty> kinds, const MarkupNode& element) {
    const auto kind = std::ranges::find(kinds, KeyOf(element), &KeyedProperty::key);
    return kind == kinds.end() ? nullptr : &*kind;
}

void Add(Properties& table, const MarkupNode& element, const char* name, PropertyPtr property) {
    // emplace leaves an existing entry alone and reports false, so a second value for a name is an
    // error and does not silently replace the first.
    if (!table.emplace(name, std::move(property)).second)
        FailAt(element, fmt::format("gives its view a second \"{}\"", name));
}

void Trace(std::string_view what, const MarkupNode& element) {
    XIBParser::trace("parse {}{}", what, element.InnerText());
}

/// "{1, 2}" is JSON but for its brackets.
Json ReadBraces(const MarkupNode& element) {
    std::string text = element.InnerText();
    // A frame such as "{{0, 20}, {320, 460}}" becomes "[[0, 20], [320, 460]]", a list of two
    // lists. A size such as "{320, 460}" becomes a flat list of two numbers.
    std::ranges::replace(text, '{', '[');
    std::ranges::replace(text, '}', ']');
    // With exceptions turned off, malformed text gives a discarded value, which is not an array
    // and so fails the check below.
    Json list = Json::parse(text, nullptr, false);
    if (!list.is_array() || list.size() < 2)
        FailAt(element, "does not hold a frame or a size");
    return list;
}

Vec2 ToPair(const Json& list, const MarkupNode& element) {
    // The range is checked before narrowing, because converting a double beyond the range of float
    // is undefined behaviour. 1e39, for instance, is a number but exceeds the limit of about
    // 3.4e38.
    const auto fitsFloat = [](const Json& member) {
        return member.is_number() &&
               std::abs(member.get<double>()) <= std::numeric_limits<float>::max();
    };
    // Nesting of the wrong depth ends here. For "{1, 2}" read as a frame, the first member is 1
    // and not a list; for a frame read as a size, the members are lists and not numbers.
    if (!list.is_array() || list.size() < 2 || !std::all_of(list.begin(), list.end(), fitsFloat))
        FailAt(element, "does not hold pairs of numbers");
    return {list[0].get<float>(), list[1].get<float>()};
}

PropertyPtr ReadFrame(const MarkupNode& element) {
    const Json pairs = ReadBraces(element);
    auto frame = std::make_shared<UIFrame>();
    // The const subscript does no bounds check, so this relies on ReadBraces having refused lists
    // shorter than two. The origin comes first, then the size.
    frame->origin = ToPair(pairs[0], element);
    frame->size = ToPair(pairs[1], element);
    return frame;
}

PropertyPtr ReadFrameSize(const MarkupNode& element) {
    auto frameSize = std::make_shared<UIFrameSize>();
    frameSize->size = ToPair(ReadBraces(element), element);
    return frameSize;
}

/// The inner text of the last match, or nothing.
std::string LastText(const MarkupNode& element, const char* path) {
    const std::vector<MarkupNode> matches = element.Select(path);
    return matches.empty() ? "" : matches.back().InnerText();
}

std::string ReadFont(const MarkupNode& font) {
    for (const MarkupNode& other : font.Select("*[not(self::string or self::double)]"))
        XIBParser::trace("# skipped:13{}", other.Name());
    // Name and size are joined as in "Helvetica,17". The comma stays even if one of them is
    // missing, so the text still has two parts.
    return LastText(font, "string[@key='NSName']") + "," + LastText(font, "double[@key='NSSize']");
}

std::string ReadSegmentTitles(const MarkupNode& list) {
    std::vector<std::string> titles;
    for (const MarkupNode& title : list.Select("string"))
        titles.push_back("'" + title.InnerText() + "'");
    // Titles One and Two give "['One', 'Two']", and a list without strings gives "[]".
    return fmt::format("[{}]", fmt::join(titles, ", "));
}

std::string ReadBarItems(const MarkupNode& list) {
    std::vector<std::string> items;
    for (const MarkupNode& item : list.Select("*[@class='IBUIBarButtonItem']")) {
        Trace("IBUIBarButtonItem", item);
        for (const auto& other : item.Select("*[not(self::string or self::int or self::float)]"))
            XIBParser::trace("# skipped:14{}", other.Name());
        // Doubled braces are literal ones to fmt. An item titled Done with identifier 0 and width
        // 50 gives "{title= Done, id: 0, width: 50}".
        items.push_back(fmt::format("{{title= {}, id: {}, width: {}}}",
                                    LastText(item, "string[@key='IBUITitle']"),
                                    LastText(item, "int[@key='IBUISystemItemIdentifier']"),
                                    LastText(item, "float[@key='IBUIWidth']")));
    }
    return fmt::format("[{}]", fmt::join(items, ", "));
}

void parseColor(const MarkupNode& color, Properties& table) {
    // Stays -1 for convertToColor unless an NSColorSpace child comes before the bytes, as children
    // are read in document order.
    int colorSpace = -1;
    std::string text;
    for (const MarkupNode& child : color.Children()) {
        if (child.Name() == "int" && KeyOf(child) == "NSColorSpace")
            colorSpace = ReadInt(child);
        else if (child.Name() == "bytes")
            text = convertToColor(child.InnerText(), colorSpace, RequireAttribute(child, "key"));
    }
    // Pattern and catalogue colours have no components.
    if (text.empty())
        return;
    // The role comes from the colour's own key, not from an element that refers to it. A reference
    // that leads to a colour archived as IBUITextColor therefore adds "textColor".
    if (const KeyedProperty* kind = FindByKey(colors, color))
        Add(table, color, kind->name, kind->make(text));
    else
        XIBParser::trace("# skipped:15{}", KeyOf(color));
}

void parseString(const MarkupNode& element, std::string_view viewClass, Properties& table) {
    const std::string key = RequireAttribute(element, "key");
    // Only the keys taken below reach the trace; a string with another key is passed over quietly.
    const auto add = [&](const char* name, PropertyPtr property) {
        Trace(key, element);
        Add(table, element, name, std::move(property));
    };
    // Decides where IBUIText goes. In an editable view Hello is stored in quotes under
    // "textfield", as a UIValue; elsewhere it is stored bare under "text".
    const bool isEditable = viewClass == "IBUITextField" || viewClass == "IBUITextView";

    if (key == "NSFrame")
        add("frame", ReadFrame(element));
    else if (key == "NSFrameSize")
        add("framesize", ReadFrameSize(element));
    else if (key == "IBUIText" && isEditable)
        add("textfield", MakeProperty<UIValue>("'" + element.InnerText() + "'"));
    else if (key == "IBUIText")
        add("text", MakeProperty<UIText>(element.InnerText()));
    else if (key == "IBUINormalTitle")
        add("title", MakeProperty<UINormalTitle>(element.InnerText()));
}

// The value arrives as text already: flags as "true" or "false", numbers as the file writes them.
// An unlisted key adds nothing and leaves no trace.
void parseKeyed(std::span<const KeyedProperty> kinds, const MarkupNode& element, std::string value,
                Properties& table) {
    if (const KeyedProperty* kind = FindByKey(kinds, element)) {
        Trace(kind->traceName, element);
        Add(table, element, kind->name, kind->make(std::move(value)));
    }
}

void parseObject(const MarkupNode& object, Properties& table) {
    // The order of the tests matters. The font key is tested before any class, and an
    // NSCustomResource is looked up as an image whatever its key, so the later branches do not see
    // it.
    const std::string key = KeyOf(object);
    if (key == "IBUIFont") {
        Trace(key, object);
        Add(table, object, "font", MakeProperty<UIFont>(ReadFont(object)));
    } else if (ClassOf(object) == "NSCustomResource") {
        parseKeyed(images, object, LastText(object, "*[@key='NSResourceName']"), table);
    } else if (key == "IBSegmentTitles") {
        Trace(key, object);
        Add(table, object, "labels", MakeProperty<SegmentTitles>(ReadSegmentTitles(object)));
    } else if (key == "IBUIItems") {
        Add(table, object, "toolbar", MakeProperty<UIItems>(ReadBarItems(object)));
    } else if (ClassOf(object) == "NSColor") {
        parseColor(object, table);
    }
}

} // namespace

PropertyReader::PropertyReader(const MarkupNode& document) {
    // Only colours with an id are indexed, since a reference finds its colour by that id. Should
    // two share one, emplace keeps the first.
    for (const MarkupNode& color : document.Select("//object[@class='NSColor' and @id]"))
        colorsById.emplace(RequireAttribute(color, "id"), color);
}

Properties PropertyReader::getProperties(const MarkupNode& view) const {
    const std::string viewClass = ClassOf(view);
    Properties table;
    Properties borrowed;
    for (const MarkupNode& child : view.Children()) {
        // The element's name picks the parser, and other names are only traced. A bool is true
        // only if its text is exactly "YES".
        const std::string_view name = child.Name();
        if (name == "reference")
            parseReference(child, table, borrowed);
        else if (name == "string")
            parseString(child, viewClass, table);
        else if (name == "bool")
            parseKeyed(flags, child, child.InnerText() == "YES" ? "true" : "false", table);
        else if (name == "float")
            parseKeyed(numbers, child, child.InnerText(), table);
        else if (name == "object")
            parseObject(child, table);
        else
            XIBParser::trace("# skipped:16{}", name);
    }
    // merge moves over only the names that the table lacks, so doing it after the loop makes the
    // child order irrelevant. If the view has its own "textColor", the borrowed one stays behind
    // and is dropped.
    table.merge(borrowed);
    return table;
}

void PropertyReader::parseReference(const MarkupNode& reference, Properties& table,
                                    Properties& borrowed) const {
    if (KeyOf(reference) != "IBUIBackgroundColor")
        return;
    const auto color = colorsById.find(RequireAttribute(reference, "ref"));
    // A reference to an id that is not among the indexed colours adds nothing and is not an error.
    if (color == colorsById.end())
        return;
    // A colour keeps the role in which it was first archived. If that is a text colour's, it gives
    // way to the view's own text colour.
    parseColor(color->second, KeyOf(color->second) == KeyOf(reference) ? table : borrowed);
}

} // namespace fangrove::UIData
