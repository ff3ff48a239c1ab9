#pragma once

#include "platform/markup/markup.h"
#include "views/xib/layout_error.h"
#include "views/xib/records.h"

#include <fmt/core.h>

#include <map>
#include <optional>

namespace fangrove::UIData {

/// The records of one layout file. Nothing passes from one read to the next. A read throws
/// LayoutError, MarkupError or, for a missing file, AssetError.
class XIBParser {
public:
    /// Whether reads describe their steps on the standard output.
    static inline bool debugOn = true;

    /// By loadable path. An empty one is logged and gives no records.
    static XIBParser readXIB(std::string_view fileName);
    static XIBParser exec(const MarkupNode& document);

    template <class... Args>
    static void trace(fmt::format_string<Args...> format, Args&&... args) {
        if (debugOn)
            fmt::print("{}\n", fmt::vformat(format, fmt::make_format_args(args...)));
    }

    std::string cur_ver;
    UIObjects _rootObjects;
    std::vector<UIObjectRecord> _objRecords;
    /// Keyed by an editor's object id, a dot and a property's name. None when the file has no
    /// such table.
    std::optional<std::map<std::string, std::string>> flattenedProperties;

    // These take and give archive ids.
    std::optional<std::string> getObjectName(std::string_view id) const;
    std::optional<std::string> getCustumClassNameForObjectWithRef(std::string_view id) const;
    std::optional<std::string> getFilesOwnerObjectId() const;
    /// The class that the file expects its owner to have.
    std::optional<std::string> getFilesOwnerName() const;
    const std::vector<IBConnectionRecord>& getAllConnectionRecords() const {
        return connectionRecords;
    }

private:
    void checkVersion(const MarkupNode& archive);
    void parseObjectContainer(const MarkupNode& container);
    void parseObjectRecords(const MarkupNode& set);
    void parseFlattenedProperties(const MarkupNode& table);
    void parseConnectionRecords(const MarkupNode& list);
    std::vector<const UIObjectRecord*> findRecords(std::string_view id) const;
    const UIObjectRecord* findFilesOwner() const;

    std::vector<IBConnectionRecord> connectionRecords;
    /// Positions in `_objRecords`, by trimmed archive id.
    std::multimap<std::string, std::size_t, std::less<>> recordsById;
};

} // namespace fangrove::UIData
