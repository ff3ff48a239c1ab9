/*
 * Passes static calls on to the engine that the scene has set. Calls that go through Forward log
 * an exception and return an empty value; those that use Current directly let it reach the caller.
 * The lists of view classes that layout files can name are kept here as well. They are static, so
 * they outlast a scene and its engine.
 */
#include "views/engine/engine.h"

#include "platform/core/log.h"
#include "views/ui/custom_views.h"

#include <algorithm>

namespace fangrove {
namespace {

using Facade = EngineFacade::Engine;

// Throws when no engine is set or the scene that set it is gone. Under Forward this too is logged
// and goes no further.
Facade& Current() {
    if (!Engine::engine)
        throw std::logic_error("This scene has no view engine");
    return *Engine::engine;
}

// The operation is a member function of the facade. Result() is what a failure gives: null for a
// pointer, false for a bool, an empty string, and nothing for void. The result alone does not tell
// a failure from an empty answer.
template <class Operation, class... Args>
auto Forward(Operation operation, Args&&... args) {
    using Result = std::invoke_result_t<Operation, Facade&, Args...>;
    try {
        return std::invoke(operation, Current(), std::forward<Args>(args)...);
    } catch (const std::exception& failure) {
        Log::Error("Exception : {}", failure.what());
        return Result();
    }
}

} // namespace

EngineFacade::View* Engine::createView(std::string_view type, std::string_view id,
                                       std::string_view name, int tag,
                                       EngineFacade::View* superView,
                                       const UIData::Properties& properties) {
    return Forward(&Facade::createView, type, id, name, tag, superView, properties);
}

EngineFacade::View* Engine::getViewById(std::string_view id) {
    return Forward(&Facade::getViewById, id);
}

void Engine::addEventHandler(EngineFacade::ShapeEventHandler& handler) {
    Forward(&Facade::addEventHandler, handler);
}

std::string Engine::getDataPath() {
    return Forward(&Facade::getDataPath);
}

std::string Engine::convertResourcesNameToLoadablePath(std::string_view name,
                                                       std::string_view extHint) {
    return Forward(&Facade::convertResourcesNameToLoadablePath, name, extHint);
}

std::string Engine::urlEncode(std::string_view text) {
    return Forward(&Facade::urlEncode, text);
}

std::vector<std::uint8_t> Engine::UrlEncodeToBytes(std::string_view text) {
    return Forward(&Facade::UrlEncodeToBytes, text);
}

std::string Engine::urlDecode(std::string_view text) {
    return Forward(&Facade::urlDecode, text);
}

bool Engine::viewExistsById(std::string_view id) {
    return Forward(&Facade::viewExistsById, id);
}

std::string Engine::getValidViewId(std::string_view hintId) {
    return Forward(&Facade::getValidViewId, hintId);
}

std::shared_ptr<const EngineFacade::Image> Engine::loadImage(std::string_view path) {
    return Forward(&Facade::loadImage, path);
}

std::shared_ptr<ui::Timer> Engine::createTimer() {
    return Forward(&Facade::createTimer);
}

// An exception passes through here, so false is the engine's own answer.
bool Engine::fileExists(std::string_view name, std::string_view extHint) {
    return Current().fileExists(name, extHint);
}

MarkupNode Engine::loadXMLDocument(std::string_view path) {
    return Current().loadXMLDocument(path);
}

std::string Engine::getContentOfTextFile(std::string_view path, std::string_view extHint) {
    return Current().getContentOfTextFile(path, extHint);
}

void Engine::AddAssembly(ui::Assembly assembly) {
    // Lists are compared by address and not by content: the same array is added once, while an
    // equal copy elsewhere would be added as well.
    if (std::ranges::find(assemblies, assembly.data(), &ui::Assembly::data) == assemblies.end())
        assemblies.push_back(assembly);
}

void Engine::AddExecutingAssembly() {
    AddAssembly(frameworkClasses);
}

// Lists are searched in the order they were added, so an earlier class hides a later one of the
// same name. The fallback is static because a reference to it is returned.
const ui::ViewClass& Engine::getAppCodeType(std::string_view name) {
    static constexpr ui::ViewClass notFound{CustumClassNotFound::simpleName};
    for (const ui::Assembly assembly : assemblies)
        for (const ui::ViewClass& viewClass : assembly)
            if (viewClass.name == name)
                return viewClass;
    return notFound;
}

} // namespace fangrove
