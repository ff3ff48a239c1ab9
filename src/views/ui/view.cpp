#include "views/ui/view.h"

#include "platform/core/log.h"
#include "views/engine/engine.h"
#include "views/ui/view_controller.h"

namespace fangrove::ui {
namespace {

constexpr const char* textIsSceneSide = "call onl internal impl only";
constexpr const char* imageIsSceneSide =
    "_setBackground Image is only means to be called on implementaion not on instance";
constexpr const char* noSceneSide = "The engine gave the view no scene side";

} // namespace

View* View::initWithFrame(const Frame& frame) {
    if (!create({EngineFacade::ViewTypes::View, "v", "View", false}, frame)) {
        Log::Info("{}", noSceneSide);
        return this;
    }
    if (!properties.contains("backgroundColor"))
        return this;
    try {
        const auto color =
            UIData::GetProperty<UIData::UIBackgroundColor>(properties, "backgroundColor").color();
        setColor(color.r, color.g, color.b, color.a);
    } catch (const std::exception& failure) {
        Log::Info("{}", failure.what());
    }
    return this;
}

bool View::tryCreate(const Recipe& recipe, const Frame& frame) {
    const bool created = create(recipe, frame);
    if (!created)
        Log::Error("Exception : {}", noSceneSide);
    return created;
}

bool View::tryCreateClear(const Frame& frame) {
    constexpr Recipe recipe{.type = EngineFacade::ViewTypes::View,
                            .idPrefix = "ViewUsedAsLabelView",
                            .nameHint = "ViewUsedAsLabelView",
                            .passesProperties = true};
    if (!create(recipe, frame)) {
        Log::Error("Error retuned view was null - this happens when the Engine implementation is "
                   "not created and has been returned as null. ");
        return false;
    }
    setColor(1, 1, 1, 0);
    return true;
}

bool View::create(const Recipe& recipe, const Frame& frame) {
    _internalView = Engine::createView(recipe.type, Engine::getValidViewId(recipe.idPrefix),
                                       getValidViewName(recipe.nameHint), 0, nullptr,
                                       recipe.passesProperties ? properties : UIData::Properties());
    if (!_internalView)
        return false;
    _internalView->_setInterface(shared_from_this());
    setFrame(frame);
    setClipsChildren(recipe.clips);
    return true;
}

std::string View::getValidViewName(std::string_view nameHint) const {
    const auto orElse = [](std::string_view text, std::string_view fallback) {
        return std::string(text.empty() ? fallback : text);
    };
    const std::string hint = orElse(nameHint, "?");
    return fmt::format("#{} {} ref={}", orElse(nameProperty("siblingIndex", "0", ""), hint),
                       orElse(nameProperty("name", "", ""), hint),
                       nameProperty("id", orElse(refId, "?"), "?"));
}

std::string View::nameProperty(std::string_view name, std::string_view ifMissing,
                               std::string_view ifUnreadable) const {
    if (!properties.contains(name))
        return std::string(ifMissing);
    try {
        return UIData::GetProperty<UIData::UIStringProperty>(properties, name).value;
    } catch (const std::exception& failure) {
        Log::Info("{}", failure.what());
        return std::string(ifUnreadable);
    }
}

const UIData::UIProperty* View::getProperty(std::string_view name) const {
    return UIData::FindProperty(properties, name);
}

void View::setFrame(const Frame& frame) {
    setPosition(frame.origin.x, frame.origin.y);
    setSize(frame.size.width, frame.size.height);
}

void View::setColor(float r, float g, float b, float a) {
    _internalView->setColor(r, g, b, a);
}

void View::addSubview(EngineFacade::View* child, bool updateHierarchy) {
    if (!child)
        Log::Error("Error: Adding subview to view. Subview was null");
    else if (!child->getImpl())
        Log::Error("Error: subview has no implementaion!!");
    else
        _internalView->addSubview(child->getImpl(), updateHierarchy);
}

void View::removeFromSuperview(bool andDestroy) {
    _internalView->removeFromSuperview(andDestroy);
}

void View::UpdateHierachyRecusively() {
    if (_internalView)
        _internalView->UpdateHierachyRecusively();
}

void View::addEventHandler(EngineFacade::ShapeEventHandler& handler) {
    _internalView->addEventHandler(handler);
}

void View::AddClickAction(EngineFacade::Action action) {
    _internalView->AddClickAction(std::move(action));
}

void View::_setText(std::string_view) {
    throw std::logic_error(textIsSceneSide);
}

void View::_setTextAlignment(std::string_view) {
    throw std::logic_error(textIsSceneSide);
}

void View::_setVerticalTextAlignment(std::string_view) {
    throw std::logic_error(textIsSceneSide);
}

void View::_setTextShadow(std::array<int, 2>, fangrove::Color) {
    throw std::logic_error(textIsSceneSide);
}

void View::_setBackgroundImage(std::string_view) {
    throw std::logic_error(imageIsSceneSide);
}

void View::_setBackgroundImage(const Image&) {
    throw std::logic_error(imageIsSceneSide);
}

void View::_setInterface(std::shared_ptr<EngineFacade::View>) {
    throw std::logic_error("Error set interface cannot be called on Interface class");
}

EngineFacade::View* View::_getInterface() const {
    throw std::logic_error("Error get interface can only be called from implementation class");
}

void View::_setViewController(ViewController* controller) {
    _bind._viewController = controller;
    if (_internalView)
        addEventHandler(_bind);
}

bool View::ViewControllerBindings::hasController() const {
    if (!_viewController)
        Log::Warning("Warning: No viewcontroller available");
    return static_cast<bool>(_viewController);
}

void View::ViewControllerBindings::OnVisible(EngineFacade::View& /*source*/) {
    if (!hasController())
        return;
    _viewController->viewWillAppear();
    _viewController->viewDidAppear();
}

void View::ViewControllerBindings::OnHidden(EngineFacade::View& /*source*/) {
    if (!hasController())
        return;
    _viewController->viewWillDisappear();
    _viewController->viewDidDisappear();
}

} // namespace fangrove::ui
