/*
 * Turns type names, ids and property tables into scene objects for views, and keeps what those
 * views share: a map from id to view, a list of event handlers and a list of running timers. A
 * view is copied from a template, initialized, named, attached to its parent and only then given
 * its properties. The draw mode and font that creation relies on are chosen when the engine
 * starts, so views made earlier miss them. Lookups of text and pictures go through the resource
 * index and the asset store.
 */
#include "views/engine/engine_impl.h"

#include "platform/assets/assets.h"
#include "platform/core/log.h"
#include "platform/core/text.h"
#include "platform/core/time.h"
#include "platform/scene/scene.h"
#include "platform/web/url.h"
#include "views/engine/atlas_loader.h"
#include "views/engine/engine.h"
#include "views/engine/image_impl.h"
#include "views/engine/new_gui_rect_mesh.h"
#include "views/engine/view_impl.h"
#include "views/ui/timer.h"
#include "views/ui/window.h"

namespace fangrove {
namespace {

namespace ViewTypes = EngineFacade::ViewTypes;

// Puts the type behind the trimmed name, so " Title " of type "IBUILabel" becomes "Title (
// IBUILabel ) ", trailing space included. A blank name falls back to "View".
std::string ObjectName(std::string_view name, std::string_view type) {
    const std::string suffix = fmt::format(" ( {} ) ", type);
    return std::string(Trim(Trim(name).empty() ? "View" + suffix : std::string(name))) + suffix;
}

/// The channels from the first unreadable one on are 1.
Color ReadAsFarAsPossible(const UIData::UIBackgroundColor& property) {
    Color color = Color::White();
    // Each channel is assigned by its own statement, so a throw keeps the earlier ones: if b
    // cannot be read, r and g hold their values while b and a stay 1.
    try {
        color.r = property.r();
        color.g = property.g();
        color.b = property.b();
        color.a = property.a();
    } catch (const std::exception& failure) {
        Log::Error("Error retriving color {}", failure.what());
    }
    return color;
}

// Catches a failed property lookup, which happens before the tint is set and so leaves the view's
// tint as it was. Unreadable channels are dealt with further in and still give a colour.
void ApplyBackgroundColor(ViewImpl& view, const UIData::Properties& properties) {
    try {
        view.SetBackgroundTint(ReadAsFarAsPossible(
            UIData::GetProperty<UIData::UIBackgroundColor>(properties, "backgroundColor")));
    } catch (const std::exception& failure) {
        Log::Error("Error setting background color : {}", failure.what());
    }
}

Shape& MakeShape() {
    SceneObject& object = Scene::AddObject("Shape");
    auto& shape = object.Add<Shape>();
    // The component has to be linked before it is marked. The mark gives it a number above the 0
    // of an unmarked node.
    shape.newGuiComponent = object.Add<NewGUIComponent>();
    shape.newGuiComponent->MarkAsModifiedThisFrame();
    object.Add<NewGUIRectMesh>();
    return shape;
}

} // namespace

void EngineImpl::Start() {
    drawMode = _drawMode;
    const auto index = static_cast<std::size_t>(language);
    // The enum value is the index, so ch_CH (1) needs at least two fonts in the list, and an empty
    // list throws even for en (0).
    if (index >= languageFonts.size())
        throw std::out_of_range("The view engine has no font for its language");
    defaultTemplateFont = languageFonts[index];
}

void EngineImpl::Update() {
    // By index, since a timer that fires may add another.
    for (std::size_t i = 0; i < timerList.size();) {
        // A true result means the timer is finished. Erasing it moves the next timer into slot i,
        // so i advances only when nothing was erased. The size is read again on each pass, so a
        // timer added by a firing one gets its first update in this same loop.
        if (timerList[i]->_update(Time::Delta()))
            timerList.erase(timerList.begin() + static_cast<std::ptrdiff_t>(i));
        else
            ++i;
    }
}

std::shared_ptr<ui::Window> EngineImpl::InitialSetup(bool createRootView) {
    // Set before the root window is requested, because views reach their engine through this
    // pointer.
    fangrove::Engine::engine = this;
    fangrove::Engine::AddExecutingAssembly();
    return createRootView ? ui::Window::GetRoot() : nullptr;
}

EngineFacade::View* EngineImpl::createView(std::string_view type, std::string_view id,
                                           std::string_view name, int tag,
                                           EngineFacade::View* superView,
                                           const UIData::Properties& properties) {
    // In this mode only the id and type are used; name, tag, parent and properties are ignored.
    if (drawMode == UIDrawMode::Shape) {
        Shape& shape = Scene::Instantiate(MakeShape);
        shape.Identify(id, type, this);
        return &shape;
    }

    ViewImpl& view = InstantiateTemplate(type);
    view.newGuiComponent->MarkAsModifiedThisFrame();
    view.InitializeView(id, tag, type, this);
    view.Object().name = ObjectName(name, type);
    // The id decides this, not the type: a view of type "Root" with another id is not made root
    // here.
    if (id == ViewTypes::Root)
        view.makeRoot();
    if (auto* mesh = view.Object().Find<NewGUIRectMesh>(); mesh && atlas)
        mesh->UseAtlas(*atlas);
    if (superView)
        superView->addSubview(&view, false);
    // Comes last, so that the property values are laid over what the template and the steps above
    // have set up.
    ApplyProperties(view, type, properties);
    return &view;
}

// Text fields and table views return early and keep the font of their own template. Other types,
// unknown ones included, share the default template and take the language's font, if one has been
// chosen by then.
ViewImpl& EngineImpl::InstantiateTemplate(std::string_view type) {
    if (type == ViewTypes::TextField)
        return Scene::Instantiate(viewTextfieldTemplate);
    if (type == ViewTypes::TableView)
        return Scene::Instantiate(viewTableViewTemplate);
    ViewImpl& view = Scene::Instantiate(viewDefaultTemplate);
    if (auto* mesh = view.Object().Find<NewGUIRectMesh>(); mesh && defaultTemplateFont)
        mesh->Font = defaultTemplateFont;
    return view;
}

void EngineImpl::ApplyProperties(ViewImpl& view, std::string_view type,
                                 const UIData::Properties& properties) const {
    // "image" counts only for image views and "textfield" only for text fields, while
    // "backgroundColor" applies to all types. It is read last, so its tint follows the white one
    // set along with an image.
    if (type == ViewTypes::ImageView && properties.contains("image")) {
        const std::string& name = UIData::GetProperty<UIData::UIImage>(properties, "image").value;
        if (!name.empty()) {
            view.SetBackgroundTint(Color::White());
            view._setBackgroundImage(convertResourcesNameToLoadablePath(name, ""));
        }
    }
    if (type == ViewTypes::TextField && properties.contains("textfield"))
        view.SetText(UIData::GetProperty<UIData::UIValue>(properties, "textfield").value);
    if (properties.contains("backgroundColor"))
        ApplyBackgroundColor(view, properties);
}

void EngineImpl::MapViewToId(EngineFacade::View& view, std::string_view id) {
    // emplace does not overwrite: on a duplicate id the first view keeps the entry and the second
    // cannot be found by id.
    if (!viewsById.emplace(id, view).second)
        Log::Error("View with the same id ({}) already created!", id);
}

void EngineImpl::UnmapView(const EngineFacade::View& view, const std::string& id) {
    const auto entry = viewsById.find(id);
    // The pointer check matters for duplicate ids: when the view that failed to get the id goes
    // away, the entry of the view that holds it must stay.
    if (entry != viewsById.end() && entry->second.Get() == &view)
        viewsById.erase(entry);
}

// Null has two causes: the id was never mapped, which is logged, or its handle no longer points to
// a view, which is not.
EngineFacade::View* EngineImpl::getViewById(std::string_view id) const {
    const auto entry = viewsById.find(id);
    if (entry != viewsById.end())
        return entry->second.Get();
    Log::Info("View with name \"{}\" has not been created!", id);
    return nullptr;
}

std::string EngineImpl::getValidViewId(std::string_view hintId) const {
    std::string id(hintId);
    // With "Row" and "Row1" taken, the hint "Row" gives "Row2"; an empty hint starts at "1". The
    // id is not reserved, so a second call before the view is mapped gives the same answer.
    for (int number = 1; id.empty() || viewExistsById(id); ++number)
        id = fmt::format("{}{}", hintId, number);
    return id;
}

void EngineImpl::addEventHandler(EngineFacade::ShapeEventHandler& handler) {
    // Drops handlers that are gone, so the list does not grow with dead entries. Duplicates are
    // kept: a handler added twice hears each event twice.
    std::erase(eventHandlers, nullptr);
    eventHandlers.emplace_back(handler);
}

// The event is a pointer to a virtual member, so the call reaches the handler's override. Handles
// are tested one by one during the loop, as an earlier handler may have destroyed a later one. A
// handler added meanwhile hears only the next event.
void EngineImpl::FanOut(EngineFacade::ShapeEventHandler::Event event, EngineFacade::View& source) {
    // A copy, since a handler may add another.
    for (const auto& handler : std::vector(eventHandlers))
        if (handler)
            ((*handler).*event)(source);
}

std::string EngineImpl::getDataPath() const {
    return Assets::Root().string();
}

std::string EngineImpl::convertResourcesNameToLoadablePath(std::string_view name,
                                                           std::string_view extHint) const {
    return resourceFilePaths.Lookup(name, extHint);
}

// A missing file throws AssetError before any parsing starts.
MarkupNode EngineImpl::loadXMLDocument(std::string_view path) const {
    return MarkupNode::ParseXml(getContentOfTextFile(path, ""));
}

// The extension hint is ignored, so the path alone must identify the resource.
std::string EngineImpl::getContentOfTextFile(std::string_view path, std::string_view) const {
    if (const std::optional<std::string> file = FindTextResource(path))
        return Assets::LoadText(*file);
    throw AssetError(fmt::format("There is no text resource \"{}\" among the assets", path));
}

std::string EngineImpl::urlEncode(std::string_view text) const {
    return EscapeUrl(text);
}

std::vector<std::uint8_t> EngineImpl::UrlEncodeToBytes(std::string_view text) const {
    return {text.begin(), text.end()};
}

std::string EngineImpl::urlDecode(std::string_view text) const {
    return UnescapeUrl(text);
}

// Each call loads anew and gives a separate image. A picture that cannot be loaded still yields an
// image, holding the placeholder.
std::shared_ptr<const EngineFacade::Image> EngineImpl::loadImage(std::string_view path) const {
    return std::make_shared<ImageImpl>(path);
}

std::shared_ptr<ui::Timer> EngineImpl::createTimer() {
    // The list shares ownership, so the timer keeps ticking even if the caller drops its pointer,
    // until its update reports that it is done.
    return timerList.emplace_back(std::make_shared<ui::Timer>());
}

} // namespace fangrove
