#pragma once

#include "platform/markup/markup.h"
#include "views/xib/ui_property.h"

namespace fangrove::UIData {

/// Reads the property tables of one document's views.
class PropertyReader {
public:
    explicit PropertyReader(const MarkupNode& document);

    Properties getProperties(const MarkupNode& view) const;

private:
    void parseReference(const MarkupNode& reference, Properties& table, Properties& borrowed) const;

    /// A colour is archived where it is first used, and later uses refer to that, in any order.
    std::map<std::string, MarkupNode> colorsById;
};

} // namespace fangrove::UIData
