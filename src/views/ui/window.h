#pragma once

#include "views/ui/view_controller.h"

namespace fangrove::ui {

class Window : public View {
public:
    /// The one that GetRoot made last.
    static inline Handle<Window> rootWindow;

    /// Kept, but never drawn.
    Color backgroundColor = Color::whiteColor();

    /// A new window over the whole virtual screen, shown and hearing touches.
    static std::shared_ptr<Window> GetRoot();

    Window* initWithFrame(const Frame& frame) override;
    std::string_view className() const override { return "Window"; }
    void makeKeyAndVisible();

    ViewController* rootViewController() const { return _rootViewController.get(); }
    /// Shows the controller's view in place of the last one's, and keeps the controller alive.
    void setRootViewController(std::shared_ptr<ViewController> controller);

private:
    std::shared_ptr<ViewController> _rootViewController;
};

} // namespace fangrove::ui
