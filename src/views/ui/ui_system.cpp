#include "views/ui/ui_system.h"

#include "platform/core/log.h"
#include "platform/core/text.h"
#include "views/engine/engine.h"
#include "views/engine/resource_index.h"
#include "views/ui/custom_views.h"
#include "views/ui/table_view.h"
#include "views/ui/window.h"
#include "views/xib/xib_parser.h"

#include <fmt/format.h>

#include <algorithm>

namespace fangrove::ui {
namespace {

namespace ViewTypes = EngineFacade::ViewTypes;

template <class T>
std::shared_ptr<View> Make() {
    return alloc<T>();
}

struct ArchivedClass {
    std::string_view type;
    std::shared_ptr<View> (*alloc)();
    /// Logged as a warning when one is made.
    std::string_view note;
};

constexpr ArchivedClass archivedClasses[] = {
    {ViewTypes::TableView, Make<TableView>},
    {ViewTypes::TableViewCell, Make<TableViewCell>},
    {ViewTypes::ImageView, Make<ImageView>},
    {ViewTypes::View, Make<View>},
    {ViewTypes::TextField, Make<TextField>, "creating textfield"},
    {ViewTypes::Label, Make<Label>},
    {ViewTypes::Window, Make<Window>},
    {ViewTypes::Button, Make<Button>, "creating button"},
    {"IBUIActivityIndicatorView", Make<ActivityIndicatorView>},
};

std::shared_ptr<View> AllocArchived(std::string_view type, UIData::Properties properties) {
    const auto* match = std::ranges::find(archivedClasses, type, &ArchivedClass::type);
    if (match == std::end(archivedClasses)) {
        Log::Error("Error: Unknown viewtype in xib: {}", type);
        return alloc(std::move(properties));
    }
    if (!match->note.empty())
        Log::Warning("{}", match->note);
    std::shared_ptr<View> view = match->alloc();
    view->properties = std::move(properties);
    return view;
}

std::shared_ptr<View> AllocCustom(std::string_view className, UIData::Properties properties) {
    const ViewClass& viewClass = Engine::getAppCodeType(Trim(className));
    if (!viewClass.alloc) {
        Log::Error("FIX ME! Custum class ( {} - hasn't got a static method called alloc that "
                   "returns an instance of its own type. )",
                   className);
        return alloc<CustumClassHadNoAlloc>();
    }
    std::shared_ptr<View> view = viewClass.alloc();
    if (!view)
        throw std::runtime_error("Error: instance returned from alloc was null!!");
    view->properties = std::move(properties);
    return view;
}

/// The record's properties, and those from which its view is named.
UIData::Properties PropertiesOf(const UIData::UIView& record, std::size_t siblingIndex) {
    const auto text = UIData::MakeProperty<UIData::UIStringProperty>;
    UIData::Properties properties = record.properties;
    properties.emplace("name", text(record.name == "" ? record.obj : record.name.value_or("")));
    properties.emplace("siblingIndex", text(std::to_string(siblingIndex)));
    properties.emplace("id", text(record.id.empty() ? "?" : record.id));
    return properties;
}

/// With the views of a nested list in the place of that list.
void CollectSubviews(const UIData::UIView& record, std::vector<const UIData::UIView*>& subviews) {
    for (const auto& subview : record.subviews) {
        if (dynamic_cast<const UIData::UISubviews*>(subview.get()))
            CollectSubviews(*subview, subviews);
        else
            subviews.push_back(subview.get());
    }
}

std::string_view ClassNameOf(const Connectable* object) {
    return object ? object->className() : "";
}

const Outlet* FindOutlet(const std::vector<Outlet>& outlets, std::string_view label) {
    const std::string member(label == "delegate" ? "_delegate" : label);
    for (const std::string& name : {member, "set_" + std::string(label)}) {
        const auto outlet = std::ranges::find(outlets, std::string_view(name), &Outlet::name);
        if (outlet != outlets.end())
            return &*outlet;
    }
    return nullptr;
}

/// One load of one file.
class Load {
public:
    Load(std::string_view path, Connectable* owner)
        : file(UIData::XIBParser::readXIB(path)), fileName(FileNameOf(path)), owner(owner) {}

    UISystem::Views run() {
        UISystem::Views roots;
        for (const UIData::UIView* record : rootRecords())
            roots.push_back(iterateViewAndSubviews(nullptr, *record, roots.size()));
        for (const auto& root : roots)
            root->UpdateHierachyRecusively();
        Log::Info("Created views {} while loading : {}", describeViews(), fileName);

        checkOwner();
        for (const UIData::IBConnectionRecord& connection : file.getAllConnectionRecords())
            connect(connection);
        return roots;
    }

private:
    std::vector<const UIData::UIView*> rootRecords() const {
        std::vector<const UIData::UIView*> records;
        for (const auto& root : file._rootObjects) {
            records.push_back(dynamic_cast<const UIData::UIView*>(root.get()));
            if (!records.back())
                throw UIData::LayoutError(fmt::format("The root object {} of {} is not a view: {}",
                                                      root->id, fileName, root->obj));
        }
        return records;
    }

    std::shared_ptr<View> iterateViewAndSubviews(View* parent, const UIData::UIView& record,
                                                 std::size_t siblingIndex) {
        std::shared_ptr<View> view = createViewImpl(record, siblingIndex);
        if (parent)
            parent->addSubview(view.get(), false);
        created.push_back(view);

        std::vector<const UIData::UIView*> subviews;
        CollectSubviews(record, subviews);
        try {
            for (std::size_t i = 0; i < subviews.size(); ++i)
                iterateViewAndSubviews(view.get(), *subviews[i], i);
        } catch (const std::exception& failure) {
            Log::Error(" EXCEPTION : {}", failure.what());
        }
        return view;
    }

    std::shared_ptr<View> createViewImpl(const UIData::UIView& record,
                                         std::size_t siblingIndex) const {
        const auto customClass = file.getCustumClassNameForObjectWithRef(record.id);
        std::shared_ptr<View> view =
            customClass ? AllocCustom(*customClass, PropertiesOf(record, siblingIndex))
                        : AllocArchived(record.obj, PropertiesOf(record, siblingIndex));
        const UIData::UIFrame& frame = record.frame;
        const View* initialised = view->initWithFrame(
            Frame::make(frame.origin.x, frame.origin.y, frame.size.x, frame.size.y));
        if (!initialised && !customClass)
            throw std::runtime_error(fmt::format("The view {} could not be made", record.id));
        view->refId = record.id;
        return view;
    }

    std::string describeViews() const {
        std::vector<std::string_view> ids;
        for (const auto& view : created)
            ids.emplace_back(view->refId);
        return fmt::format("( {} ) numViewsCreated:{}", fmt::join(ids, ", "), ids.size());
    }

    bool isOwnerId(std::string_view id) const {
        const auto ownerId = file.getFilesOwnerObjectId();
        return ownerId && Trim(*ownerId) == Trim(id);
    }

    void checkOwner() const {
        if (!owner) {
            Log::Warning("Warning: No owner was specified. ( while loading {})", fileName);
            return;
        }
        const std::string expected = file.getFilesOwnerName().value_or("");
        if (owner->className() != expected)
            Log::Warning("Warning: The files owner class specified was : ({}) the type delivered "
                         "to was : ({}) (while loading {}) ",
                         expected, owner->className(), fileName);
    }

    void connect(const UIData::IBConnectionRecord& connection) const {
        if (connection.outletConnection)
            connectOutlet(connection);
        else if (connection.eventConnection)
            Log::Info("Got an event connection");
        else
            Log::Warning("Warning: got a strange connection type. ( while loading {}) - ( "
                         "connectionId={}, outlet=False, source={}, dest={} ) ",
                         fileName, connection.connectionID, connection.source,
                         connection.destination);
    }

    void connectOutlet(const UIData::IBConnectionRecord& connection) const {
        Connectable* source = findEnd("source", Trim(connection.source));
        Connectable* destination = findEnd("destination", Trim(connection.destination));
        if (source && destination)
            setProp(*source, *destination, connection);
        else
            Log::Warning("Warning: cannot set property : ({}) destination ({}={}) or source "
                         "({}={}) is null. ( while loading {})",
                         Trim(connection.label), connection.destination, ClassNameOf(destination),
                         connection.source, ClassNameOf(source), fileName);
    }

    Connectable* findEnd(std::string_view role, std::string_view id) const {
        if (isOwnerId(id))
            return owner;
        for (const auto& view : created)
            if (view->refId == id)
                return view.get();
        Log::Error("Cannot find {} view ({}) amongst created views {}", role, id, describeViews());
        return nullptr;
    }

    void setProp(Connectable& source, Connectable& destination,
                 const UIData::IBConnectionRecord& connection) const {
        const std::string_view name = Trim(connection.label);
        const std::vector<Outlet> outlets = source.outlets();
        const Outlet* outlet = FindOutlet(outlets, name);
        if (!outlet) {
            Log::Warning("Warning: Property not found - while trying to set prop='{}' in instance "
                         ": {} ( {} ) to referance : {} ( {} )   ( while loading {})",
                         name, connection.source, source.className(), connection.destination,
                         destination.className(), fileName);
            return;
        }
        try {
            outlet->set(destination);
        } catch (const std::exception& failure) {
            constexpr std::array kindTexts{"prop   (  ", "field  ( ", "method ( "};
            Log::Error("Error setting property/{}{}:{} ) -> ref = ({} type={})\n{}",
                       kindTexts.at(static_cast<std::size_t>(outlet->kind)), source.className(),
                       name, connection.destination, destination.className(), failure.what());
        }
    }

    UIData::XIBParser file;
    std::string fileName;
    Connectable* owner;
    /// Parents before their children.
    UISystem::Views created;
};

} // namespace

UISystem::Views UISystem::loadXIB(std::string_view xibFile, Connectable* owner) {
    Log::Info("Loading XIB : {}", xibFile);
    if (xibFile.empty() || !Engine::fileExists(xibFile)) {
        Log::Error("Error: XIB File did not exist. ( xib={} )", xibFile);
        return placeholder(1);
    }
    const std::string path = Engine::convertResourcesNameToLoadablePath(xibFile);
    if (path.empty()) {
        Log::Error("Error: XIB File with name could not be converted ( xib=null org={} )", xibFile);
        return placeholder(1);
    }
    return Load(path, owner).run();
}

UISystem::Views UISystem::placeholder(float side) {
    auto view = alloc();
    view->initWithFrame(Frame::make(0, 0, side, side));
    return {view};
}

} // namespace fangrove::ui
