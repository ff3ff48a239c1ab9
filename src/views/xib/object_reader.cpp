#include "views/xib/object_reader.h"

#include "views/xib/elements.h"
#include "views/xib/xib_parser.h"

#include <algorithm>

namespace fangrove::UIData {
namespace {

// The places in which a view can stand.
constexpr unsigned asRoot = 1;
constexpr unsigned asSubview = 2;
constexpr unsigned inController = 4;
constexpr unsigned anywhere = asRoot | asSubview | inController;

template <class Record>
std::unique_ptr<UIView> Make() {
    return std::make_unique<Record>();
}

/// Where a kind of view keeps its subviews.
enum class Holds { Nothing, List, CellList, OwnChildren };

struct ViewKind {
    std::string_view type;
    unsigned places = asSubview;
    std::unique_ptr<UIView> (*make)() = Make<UIToolbar>;
    /// {0} is the object's name, {1} its id and {2} its class.
    std::string_view traceLine = "parse{2} {1}";
    Holds holds = Holds::Nothing;
};

constexpr ViewKind viewKinds[] = {
    {"IBUIWindow", asRoot, Make<UIWindow>, "parse UIWindow{0} {1}", Holds::OwnChildren},
    {"IBUIView", anywhere, Make<UIView>, "parse{2}{1}", Holds::List},
    {"IBUIScrollView", asSubview | inController, Make<UIView>, "parse{2}{1}", Holds::List},
    {"IBUITableViewCell", asRoot, Make<UITableViewCell>, "parse UITableViewCell{0} {1}",
     Holds::CellList},
    {"IBUIImageView", anywhere, Make<UIImageView>, "parse {2}{0}{1}"},
    {"IBUITextView", inController, Make<UITextView>, "parse {2}{0}{1}"},
    {"IBUITableView", asSubview | inController, Make<UITableView>, "parse {2} {0} {1}"},
    {"IBUIWebView", asSubview | inController, Make<UIWebView>, "parse {2}{0} {1}"},
    {"IBMKMapView", asSubview | inController, Make<MKMapView>, "parse {2}{0} {1}"},
    // The plain controls.
    {"IBUIButton"},
    {"IBUILabel"},
    {"IBUITextField"},
    {"IBUISwitch"},
    {"IBUISlider"},
    {"IBUISegmentedControl"},
    {"IBUIProgressView"},
    {"IBUIActivityIndicatorView"},
    {"IBUIDatePicker"},
    {"IBUIPickerView"},
    {"IBUISearchBar"},
    {"IBUIToolbar"},
    {"IBUITextView"},
};

void TraceObject(std::string_view line, const UIObject& record) {
    XIBParser::trace(fmt::runtime(line), record.name.value_or(""), record.id, record.obj);
}

bool IsList(const MarkupNode& element, std::string_view key) {
    return IsContainer(element) && ClassOf(element) == "NSMutableArray" && KeyOf(element) == key;
}

/// Visits the children that pass a test, and traces the others after `skipLine`.
template <class Visitor>
void ForEachChild(const MarkupNode& element, bool (*test)(const MarkupNode&),
                  std::string_view skipLine, const Visitor& visit) {
    for (const MarkupNode& child : element.Children()) {
        if (test(child))
            visit(child);
        else
            XIBParser::trace("{}{}", skipLine, child.Name());
    }
}

std::string getUITitle(const MarkupNode& item) {
    for (const MarkupNode& child : item.Children())
        if (RequireAttribute(child, "key") == "IBUITitle")
            return child.InnerText();
    return "";
}

void TryReadTabItem(const MarkupNode& element, UIController& controller) {
    if (ClassOf(element) != "IBUITabBarItem")
        return;
    XIBParser::trace("UITabBarItem");
    controller.tabItem.emplace().title = getUITitle(element);
}

void TryReadItems(const MarkupNode& element, UIViewController& controller) {
    TryReadTabItem(element, controller);
    if (ClassOf(element) != "IBUINavigationItem")
        return;
    XIBParser::trace("UINavigationItem");
    controller.navItem.emplace().title = getUITitle(element);
}

} // namespace

void ObjectReader::parseRootObjectsData(const MarkupNode& data, UIObjects& roots) const {
    for (const MarkupNode& list :
         data.Select("*[@class='NSMutableArray' and @key='IBDocument.RootObjects']")) {
        if (!IsContainer(list))
            continue;
        XIBParser::trace("parseRootObject");
        ForEachChild(list, IsObject, "# skipped:2", [&](const MarkupNode& child) {
            if (auto record = parseRoot(child))
                roots.push_back(std::move(record));
            else
                XIBParser::trace("# skipped:1 {}", ClassOf(child));
        });
    }
}

std::unique_ptr<UIObject> ObjectReader::parseRoot(const MarkupNode& element) const {
    if (auto view = parseView(element, asRoot))
        return view;
    if (ClassOf(element) == "IBUITabBarController")
        return parseUITabBarController(element);
    if (ClassOf(element) == "IBUISplitViewController")
        return parseUISplitViewController(element);
    return parseViewController(element);
}

void ObjectReader::identify(UIObject& record, const MarkupNode& element,
                            std::string_view type) const {
    record.obj = type;
    record.id = RequireAttribute(element, "id");
    record.name = file.getObjectName(record.id);
}

std::unique_ptr<UIView> ObjectReader::parseView(const MarkupNode& element, unsigned place) const {
    const std::string type = ClassOf(element);
    const auto* kind = std::ranges::find_if(viewKinds, [&](const ViewKind& candidate) {
        return candidate.type == type && (candidate.places & place) != 0;
    });
    if (kind == std::end(viewKinds))
        return nullptr;

    std::unique_ptr<UIView> record = kind->make();
    identify(*record, element, type);
    TraceObject(kind->traceLine, *record);
    if (kind->holds == Holds::OwnChildren)
        record->subviews = getSubviews(element);
    else if (kind->holds != Holds::Nothing)
        record->subviews = parseSubviewList(element, kind->holds == Holds::CellList);
    record->properties = propertyReader.getProperties(element);
    enumProperties(element, *record);
    return record;
}

ObjectReader::Views ObjectReader::parseSubviewList(const MarkupNode& element, bool isCell) const {
    Views subviews;
    for (const MarkupNode& child : element.Children()) {
        if (IsList(child, "NSSubviews")) {
            XIBParser::trace("NSSubviews");
            subviews = getSubviews(child);
        } else if (IsContainer(child)) {
            continue;
        } else if (isCell) {
            XIBParser::trace("# skipped:9{}", child.Name());
        } else {
            XIBParser::trace("# skipped:10 {} {} ", child.Name(), child.InnerText());
        }
    }
    return subviews;
}

ObjectReader::Views ObjectReader::getSubviews(const MarkupNode& list) const {
    Views subviews;
    ForEachChild(list, IsContainer, "# skipped:12 ", [&](const MarkupNode& child) {
        if (auto view = parseView(child, asSubview)) {
            subviews.push_back(std::move(view));
        } else if (IsList(child, "NSSubviews")) {
            auto nested = std::make_unique<UISubviews>();
            nested->obj = "NSSubviews";
            nested->subviews = getSubviews(child);
            subviews.push_back(std::move(nested));
        } else if (ClassOf(child) != "NSMutableArray") {
            XIBParser::trace("# skipped:11{}", ClassOf(child));
        }
    });
    return subviews;
}

void ObjectReader::enumProperties(const MarkupNode& element, UIView& record) const {
    const Properties table = propertyReader.getProperties(element);
    if (const auto* frame = FindProperty<UIFrame>(table, "frame"))
        record.frame = *frame;
    else if (const auto* frameSize = FindProperty<UIFrameSize>(table, "framesize"))
        record.frame.size = frameSize->size;

    const auto* alpha = FindProperty<UIAlpha>(table, "alpha");
    record.alpha = alpha ? ParseDecimal(alpha->value).value_or(0) : 1;
    const auto* enabled = FindProperty<UIUserInteractionEnabled>(table, "userInteractionEnabled");
    record.userInteractionEnabled = enabled && enabled->value == "true";
}

template <class Record>
std::unique_ptr<Record> ObjectReader::beginController(const MarkupNode& element,
                                                      std::string_view type,
                                                      std::string_view traceLine) const {
    auto record = std::make_unique<Record>();
    identify(*record, element, type);
    TraceObject(traceLine, *record);
    return record;
}

std::unique_ptr<UIObject> ObjectReader::parseUIViewController(const MarkupNode& element) const {
    auto record = beginController<UIViewController>(element, "IBUIViewController",
                                                    "parse UIViewController{0} {1}");
    ForEachChild(element, IsObject, "# skipped:5", [&](const MarkupNode& child) {
        TryReadItems(child, *record);
        if (auto view = parseView(child, inController))
            record->view = std::move(view);
    });
    return record;
}

std::unique_ptr<UIObject>
ObjectReader::parseUITableViewController(const MarkupNode& element) const {
    auto record = beginController<UITableViewController>(element, "IBUITableViewController",
                                                         "parse UITableViewController = {0} {1}");
    for (const MarkupNode& child : element.Select("object")) {
        TryReadItems(child, *record);
        if (ClassOf(child) == "IBUITableView")
            XIBParser::trace("UITableView");
    }
    return record;
}

std::unique_ptr<UIObject>
ObjectReader::parseUINavigationController(const MarkupNode& element) const {
    auto record = beginController<UINavigationController>(element, "IBUINavigationController",
                                                          "parse UINavigationController{0}{1}");
    ForEachChild(element, IsContainer, "# skipped:6", [&](const MarkupNode& child) {
        if (KeyOf(child) == "IBUIViewControllers")
            record->views = parseViewControllers(child);
        else
            TryReadTabItem(child, *record);
    });
    return record;
}

std::unique_ptr<UIObject> ObjectReader::parseUITabBarController(const MarkupNode& element) const {
    auto record =
        beginController<UITabBarController>(element, "IBUITabBarController", "parse {2}{0} {1}");
    ForEachChild(element, IsObject, "# skipped:3", [&](const MarkupNode& child) {
        if (KeyOf(child) == "IBUISelectedViewController")
            record->views.push_back(parseViewController(child));
        else if (KeyOf(child) == "IBUIViewControllers")
            std::ranges::move(parseViewControllers(child), std::back_inserter(record->views));
    });
    return record;
}

std::unique_ptr<UIObject>
ObjectReader::parseUISplitViewController(const MarkupNode& element) const {
    auto record = beginController<UISplitViewController>(element, "IBUISplitViewController",
                                                         "parse {2}{0} {1}");
    ForEachChild(element, IsObject, "# skipped:8", [&](const MarkupNode& child) {
        const bool isDetail = KeyOf(child) == "IBUIDetailViewController";
        if (KeyOf(child) == "IBUIMasterViewController" ||
            (isDetail && ClassOf(child) == "IBUINavigationController"))
            record->views.push_back(parseUINavigationController(child));
        else if (isDetail && ClassOf(child) == "IBUIViewController")
            record->views.push_back(parseUIViewController(child));
    });
    return record;
}

std::unique_ptr<UIObject>
ObjectReader::parseUIImagePickerController(const MarkupNode& element) const {
    auto record = beginController<UIImagePickerController>(element, "IBUIImagePickerController",
                                                           "parse UIImagePickerController{0} {1}");
    ForEachChild(element, IsContainer, "# skipped:7", [&](const MarkupNode& child) {
        if (IsList(child, "IBUIViewControllers"))
            record->views = parseViewControllers(child);
    });
    return record;
}

std::unique_ptr<UIObject> ObjectReader::parseViewController(const MarkupNode& element) const {
    const std::string type = ClassOf(element);
    if (type == "IBUIViewController")
        return parseUIViewController(element);
    if (type == "IBUINavigationController")
        return parseUINavigationController(element);
    if (type == "IBUITableViewController")
        return parseUITableViewController(element);
    if (type == "IBUIImagePickerController")
        return parseUIImagePickerController(element);
    return nullptr;
}

UIObjects ObjectReader::parseViewControllers(const MarkupNode& list) const {
    XIBParser::trace("parseViewControllers");
    UIObjects controllers;
    ForEachChild(list, IsObject, "# skipped:4", [&](const MarkupNode& child) {
        if (auto controller = parseViewController(child))
            controllers.push_back(std::move(controller));
    });
    return controllers;
}

} // namespace fangrove::UIData
