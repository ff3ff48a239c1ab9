#pragma once

#include "views/xib/property_reader.h"
#include "views/xib/records.h"

namespace fangrove::UIData {

class XIBParser;

/// Reads one document's views and controllers into records.
class ObjectReader {
public:
    /// The file gives the objects their names.
    ObjectReader(const MarkupNode& document, const XIBParser& file)
        : file(file), propertyReader(document) {}

    /// Appends the root objects of a `data` element.
    void parseRootObjectsData(const MarkupNode& data, UIObjects& roots) const;

private:
    using Views = std::vector<std::unique_ptr<UIView>>;

    void identify(UIObject& record, const MarkupNode& element, std::string_view type) const;
    /// Null for a class that cannot be a root.
    std::unique_ptr<UIObject> parseRoot(const MarkupNode& element) const;

    /// Null unless the element is a view of a class that can stand in the place.
    std::unique_ptr<UIView> parseView(const MarkupNode& element, unsigned place) const;
    Views parseSubviewList(const MarkupNode& element, bool isCell) const;
    Views getSubviews(const MarkupNode& list) const;
    void enumProperties(const MarkupNode& element, UIView& record) const;

    template <class Record>
    std::unique_ptr<Record> beginController(const MarkupNode& element, std::string_view type,
                                            std::string_view traceLine) const;
    std::unique_ptr<UIObject> parseUIViewController(const MarkupNode& element) const;
    std::unique_ptr<UIObject> parseUITableViewController(const MarkupNode& element) const;
    std::unique_ptr<UIObject> parseUINavigationController(const MarkupNode& element) const;
    std::unique_ptr<UIObject> parseUITabBarController(const MarkupNode& element) const;
    std::unique_ptr<UIObject> parseUISplitViewController(const MarkupNode& element) const;
    std::unique_ptr<UIObject> parseUIImagePickerController(const MarkupNode& element) const;
    /// Null for anything but the kinds of controller that others can hold.
    std::unique_ptr<UIObject> parseViewController(const MarkupNode& element) const;
    UIObjects parseViewControllers(const MarkupNode& list) const;

    const XIBParser& file;
    PropertyReader propertyReader;
};

} // namespace fangrove::UIData
