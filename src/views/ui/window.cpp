#include "views/ui/window.h"

#include "platform/core/log.h"

namespace fangrove::ui {

std::shared_ptr<Window> Window::GetRoot() {
    auto window = alloc<Window>();
    rootWindow = window.get();
    if (window->initWithFrame(Frame::make(0, 0, Screen::h, Screen::w)))
        window->makeKeyAndVisible();
    return window;
}

Window* Window::initWithFrame(const Frame& frame) {
    return tryCreate({EngineFacade::ViewTypes::View, "w", "Window"}, frame) ? this : nullptr;
}

void Window::makeKeyAndVisible() {
    try {
        if (isRoot())
            Log::Error("Error: Window is allready key window");
        else
            makeRoot();
    } catch (const std::exception& failure) {
        Log::Error("Exception : {}", failure.what());
    }
}

void Window::setRootViewController(std::shared_ptr<ViewController> controller) {
    if (!controller || !controller->view()) {
        Log::Error("Unable to set root view controller becourse the controller had no view set.");
        return;
    }
    if (controller == _rootViewController)
        return;
    try {
        if (_rootViewController && _rootViewController->view())
            _rootViewController->view()->removeFromSuperview(false);
    } catch (const std::exception& failure) {
        Log::Info("{}", failure.what());
    }
    _rootViewController = std::move(controller);
    addSubview(_rootViewController->view(), true);
}

} // namespace fangrove::ui
