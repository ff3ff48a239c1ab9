/*
 * Puts together the XML of small Interface Builder archives from string pieces. The inner pieces,
 * such as objects, values and records, are joined by the caller and passed as the body of an outer
 * one, and File wraps the result in a whole document. Text goes in as it is, so characters special
 * to XML must already be escaped.
 */
#pragma once

#include <fmt/core.h>

#include <string>

// The pieces of small layout files.
namespace fangrove::archive {

// The key says which property of the enclosing object this one fills; the default serves where a
// test does not care.
inline std::string Object(std::string_view type, std::string_view id, std::string_view body = "",
                          std::string_view key = "k") {
    return fmt::format("<object class='{}' id='{}' key='{}'>{}</object>", type, id, key, body);
}

inline std::string Value(std::string_view element, std::string_view key, std::string_view text) {
    return fmt::format("<{0} key='{1}'>{2}</{0}>", element, key, text);
}

inline std::string Subviews(std::string_view views) {
    return fmt::format("<array class='NSMutableArray' key='NSSubviews'>{}</array>", views);
}

// The model is the key of the bytes element and the code is its text. Two colours in one file need
// different ids if either is referred to.
inline std::string Colour(std::string_view key, std::string_view model, std::string_view code,
                          std::string_view id = "colour") {
    return Object("NSColor", id, Value("int", "NSColorSpace", "1") + Value("bytes", model, code),
                  key);
}

/// Its editor id is its archive id.
inline std::string Record(std::string_view id, std::string_view name) {
    return fmt::format("<object class='IBObjectRecord'><int key='objectID'>{0}</int>"
                       "<reference key='object' ref='{0}'/><string key='objectName'>{1}</string>"
                       "</object>",
                       id, name);
}

// The id is left empty, as nothing made here refers to this object.
inline std::string Records(std::string_view records) {
    return Object("IBMutableOrderedSet", "",
                  fmt::format("<array key='orderedObjects'>{}</array>", records), "objectRecords");
}

inline std::string Flattened(std::string_view entries) {
    return Object("NSMutableDictionary", "", entries, "flattenedProperties");
}

// The kind becomes part of the class name: "Outlet" gives IBCocoaTouchOutletConnection. Source and
// destination are archive ids.
inline std::string Connection(std::string_view source, std::string_view label,
                              std::string_view destination, std::string_view kind = "Outlet") {
    // The arguments follow the order of the placeholders, not that of the parameters: the kind
    // comes first and the label before the source. Event type and connection id are the same in
    // every connection.
    return fmt::format(
        "<object class='IBConnectionRecord'><object class='IBCocoaTouch{}Connection'>"
        "<string key='label'>{}</string><reference key='source' ref='{}'/>"
        "<reference key='destination' ref='{}'/><int key='IBEventType'>7</int>"
        "</object><int key='connectionID'>99</int></object>",
        kind, label, source, destination);
}

inline std::string Connections(std::string_view connections) {
    return Object("NSMutableArray", "", connections, "connectionRecords");
}

// The roots fill the document's list of root objects. The container takes the joined results of
// Records, Flattened and Connections, and may stay empty.
inline std::string File(std::string_view roots, std::string_view container = "",
                        std::string_view version = "8.00") {
    return fmt::format(
        "<archive type='com.apple.InterfaceBuilder3.CocoaTouch.XIB' version='{}'><data>{}{}</data>"
        "</archive>",
        version, Object("NSMutableArray", "", roots, "IBDocument.RootObjects"),
        Object("IBObjectContainer", "", container, "IBDocument.Objects"));
}

} // namespace fangrove::archive
