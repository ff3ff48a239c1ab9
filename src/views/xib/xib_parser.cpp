/*
 * Reads an archived layout document into records and answers lookups on them by archive id. exec
 * checks the archive's type and version, fills the object, property and connection records from
 * the object container, and only then lets ObjectReader build the root objects, which take their
 * names from those records. Object records and flattened properties join through the editor's
 * object id: a lookup goes from an archive id to a record, and from its objectID to a custom class
 * name. Lookups that find nothing give an empty optional.
 */
#include "views/xib/xib_parser.h"

#include "platform/core/log.h"
#include "platform/core/text.h"
#include "views/engine/engine.h"
#include "views/xib/elements.h"
#include "views/xib/object_reader.h"

#include <algorithm>

namespace fangrove::UIData {
namespace {

// Type and version are checked independently, so either archive type may come with either version.
constexpr std::string_view phoneArchive = "com.apple.InterfaceBuilder3.CocoaTouch.XIB";
constexpr std::string_view tabletArchive = "com.apple.InterfaceBuilder3.CocoaTouch.iPad.XIB";
// The version also decides which layout parseFlattenedProperties expects.
constexpr std::string_view olderVersion = "7.10";
constexpr std::string_view newerVersion = "8.00";
constexpr std::string_view noFlattenedProperties = "Error: No flattened properties available";

// Gives the key under which flattenedProperties holds the class: a record with objectID 12 gives
// "12.CustomClassName".
std::string CustomClassKey(const UIObjectRecord& record) {
    return record.objectID + ".CustomClassName";
}

// Makes a field optional: a missing child and an empty one give the same result, and callers
// cannot tell them apart.
std::string MarkupOrEmpty(const MarkupNode& element, const char* path) {
    const std::optional<MarkupNode> child = element.SelectFirst(path);
    return child ? child->InnerMarkup() : "";
}

UIObjectRecord ReadObjectRecord(const MarkupNode& element) {
    UIObjectRecord record;
    record.objectID = MarkupOrEmpty(element, "int[@key='objectID']");
    for (const MarkupNode& reference : element.Select("reference[@key='object']")) {
        XIBParser::trace("{}", KeyOf(reference));
        // With several object references the last one's id is kept; with none, _object stays
        // empty.
        record._object = RequireAttribute(reference, "ref");
    }
    record.objectName = MarkupOrEmpty(element, "string[@key='objectName']");
    XIBParser::trace("  Creating referance : id={} , name={}", record._object, record.objectName);
    return record;
}

/// Reads a connection's label and ends, and repeats them in its record.
IBCocoaTouchOutletConnection ReadEnds(const MarkupNode& connection, IBConnectionRecord& record) {
    // The label and both ends are required, unlike the connectionID, which may be absent.
    record.label = RequireChild(connection, "string[@key='label']").InnerMarkup();
    record.source = RequireAttribute(RequireChild(connection, "reference[@key='source']"), "ref");
    record.destination =
        RequireAttribute(RequireChild(connection, "reference[@key='destination']"), "ref");
    return {record.label, record.source, record.destination};
}

IBConnectionRecord ReadConnectionRecord(const MarkupNode& element) {
    IBConnectionRecord record;
    if (const auto outlet = element.SelectFirst("object[@class='IBCocoaTouchOutletConnection']")) {
        record.outletConnection = true;
        record._outletConnection = ReadEnds(*outlet, record);
    }
    // A record may hold both kinds of connection. The event is read second, so its label and ends
    // overwrite the outlet's in the outer fields, while _outletConnection keeps its own copy.
    if (const auto event = element.SelectFirst("object[@class='IBCocoaTouchEventConnection']")) {
        // The action of a bar button or a gesture has no event type.
        const auto type = event->SelectFirst("int[@key='IBEventType']");
        record.eventConnection =
            IBCocoaTouchEventConnection{ReadEnds(*event, record), type ? ReadInt(*type) : 0};
    }
    record.connectionID = MarkupOrEmpty(element, "int[@key='connectionID']");
    return record;
}

} // namespace

XIBParser XIBParser::readXIB(std::string_view fileName) {
    if (fileName.empty()) {
        Log::Error("XIBParser: Error, file was invalid.");
        return {};
    }
    return exec(Engine::loadXMLDocument(fileName));
}

XIBParser XIBParser::exec(const MarkupNode& document) {
    const std::optional<MarkupNode> archive = document.SelectFirst("//archive");
    if (!archive)
        throw LayoutError("Error parsing version.");
    XIBParser file;
    // This has to come before the containers are read, because parseFlattenedProperties chooses
    // its layout by the cur_ver set here.
    file.checkVersion(*archive);

    // The objects take their names from the records, which come later in the file.
    for (const MarkupNode& container :
         archive->Select("data/object[@class='IBObjectContainer' and @key='IBDocument.Objects']"))
        file.parseObjectContainer(container);

    // The reader keeps a reference to file, so it must not outlive this local.
    const ObjectReader reader(document, file);
    // The data elements are visited a second time here, now for their root objects. Several of
    // them append to the same list, in document order.
    for (const MarkupNode& child : archive->Children()) {
        if (child.Name() == "data")
            reader.parseRootObjectsData(child, file._rootObjects);
        else
            trace(" Unknown XML list:{}", child.Name());
    }
    return file;
}

void XIBParser::checkVersion(const MarkupNode& archive) {
    cur_ver = archive.Attribute("version").value_or("");
    const std::string type = archive.Attribute("type").value_or("");
    // A missing attribute is refused here in the same way as an unsupported value.
    if ((type != phoneArchive && type != tabletArchive) ||
        (cur_ver != olderVersion && cur_ver != newerVersion))
        throw LayoutError(
            fmt::format("This version of .xib file is not supported: {} type = {}", cur_ver, type));
}

void XIBParser::parseObjectContainer(const MarkupNode& container) {
    trace("parse ObjectContainer");
    for (const MarkupNode& child : container.Children()) {
        const std::string key = KeyOf(child);
        const std::string type = child.Attribute("class").value_or("");
        // The property table may be an object or a dictionary element, while the two record lists
        // must be containers. Element, class and key all have to match, or the child is only
        // traced.
        const bool isTable = IsObject(child) || child.Name() == "dictionary";
        if (IsContainer(child) && type == "IBMutableOrderedSet" && key == "objectRecords")
            parseObjectRecords(child);
        else if (isTable && type == "NSMutableDictionary" && key == "flattenedProperties")
            parseFlattenedProperties(child);
        else if (IsContainer(child) && type == "NSMutableArray" && key == "connectionRecords")
            parseConnectionRecords(child);
        else
            trace("# skipped:17 :{} key = {} cls={}", child.Name(), key, type);
    }
}

void XIBParser::parseObjectRecords(const MarkupNode& set) {
    trace("parse ObjectRecords");
    for (const MarkupNode& list : set.Children()) {
        if (!IsContainer(list) || KeyOf(list) != "orderedObjects")
            continue;
        trace("parseOrderedObject ");
        for (const MarkupNode& element : list.Select("object[@class='IBObjectRecord']")) {
            _objRecords.push_back(ReadObjectRecord(element));
            // The index holds positions and not pointers, because a growing _objRecords may move
            // its records. Positions also stay right when the whole parser is moved. Records that
            // share an id are all kept, in the order read.
            recordsById.emplace(Trim(_objRecords.back()._object), _objRecords.size() - 1);
        }
        trace("done");
    }
    trace("done parsing objet records");
}

void XIBParser::parseFlattenedProperties(const MarkupNode& table) {
    trace("parse FlattenedProperties");
    // Done even if the table proves empty, so that lookups can tell an empty table from an absent
    // one. A second table in the file would replace the first.
    flattenedProperties.emplace();
    const auto add = [this](const std::string& key, const MarkupNode& value) {
        if (!flattenedProperties->emplace(key, value.InnerMarkup()).second)
            FailAt(value, fmt::format("repeats the flattened property \"{}\"", key));
    };

    // In the newer layout each string carries its own key as an attribute. The older one holds two
    // parallel lists, read further down.
    if (cur_ver == newerVersion) {
        for (const MarkupNode& value : table.Select("string"))
            add(RequireAttribute(value, "key"), value);
        return;
    }
    // Keys and values pair by position, so an entry that is not a string still takes up its place.
    const auto keys = table.Select("object[@key='dict.sortedKeys'][1]/*[not(@key)]");
    const auto values = table.Select("object[@key='dict.values'][1]/*[not(@key)]");
    // With keys A, B, C and values string, int, string, the int at position 1 is passed over and
    // the last string still goes to C.
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (values[i].Name() != "string")
            continue;
        // Values beyond the last key all get the same blank key, so a second one is reported as a
        // repeat.
        if (i >= keys.size())
            add("", values[i]);
        else if (keys[i].Name() == "string")
            add(keys[i].InnerMarkup(), values[i]);
    }
}

void XIBParser::parseConnectionRecords(const MarkupNode& list) {
    trace("parse ConnectionRecords");
    // A later list replaces an earlier one, whereas object records from several lists add up.
    connectionRecords.clear();
    for (const MarkupNode& element : list.Select("object[@class='IBConnectionRecord']"))
        connectionRecords.push_back(ReadConnectionRecord(element));
}

// Ids are trimmed here as they were for the index, so surrounding blanks do not matter. The
// pointers go into _objRecords and hold only until that vector changes. An unknown id gives an
// empty list.
std::vector<const UIObjectRecord*> XIBParser::findRecords(std::string_view id) const {
    std::vector<const UIObjectRecord*> records;
    for (auto [entry, end] = recordsById.equal_range(Trim(id)); entry != end; ++entry)
        records.push_back(&_objRecords.at(entry->second));
    return records;
}

std::optional<std::string> XIBParser::getObjectName(std::string_view id) const {
    for (const UIObjectRecord* record : findRecords(id))
        if (record->_object == id)
            return record->objectName;
    return std::nullopt;
}

// Tries each record with this id until one has a custom class; unlike getObjectName, it accepts
// ids that differ in surrounding blanks. A missing property table is logged only once a record is
// found, so an unknown id returns nothing quietly.
std::optional<std::string>
XIBParser::getCustumClassNameForObjectWithRef(std::string_view id) const {
    for (const UIObjectRecord* record : findRecords(id)) {
        if (!flattenedProperties) {
            Log::Error("{}", noFlattenedProperties);
            return std::nullopt;
        }
        const auto entry = flattenedProperties->find(CustomClassKey(*record));
        if (entry != flattenedProperties->end())
            return entry->second;
    }
    return std::nullopt;
}

const UIObjectRecord* XIBParser::findFilesOwner() const {
    // The first record with exactly this name counts. The pointer goes into _objRecords, so it
    // must not be kept across changes to that vector.
    const auto record = std::ranges::find(_objRecords, std::string_view("File's Owner"),
                                          &UIObjectRecord::objectName);
    return record == _objRecords.end() ? nullptr : &*record;
}

std::optional<std::string> XIBParser::getFilesOwnerObjectId() const {
    if (const UIObjectRecord* owner = findFilesOwner())
        return owner->_object;
    return std::nullopt;
}

// Returns the owner's custom class, not its objectName. A file without an owner record gives
// nothing quietly, while a missing property table or a missing key is logged first.
std::optional<std::string> XIBParser::getFilesOwnerName() const {
    const UIObjectRecord* owner = findFilesOwner();
    if (!owner)
        return std::nullopt;
    if (!flattenedProperties) {
        Log::Error("{}", noFlattenedProperties);
        return std::nullopt;
    }
    const auto entry = flattenedProperties->find(CustomClassKey(*owner));
    if (entry != flattenedProperties->end())
        return entry->second;
    Log::Error("Error: xib did not contain flattened properties that contains a key named : {}",
               CustomClassKey(*owner));
    return std::nullopt;
}

} // namespace fangrove::UIData
