#pragma once

#include "views/ui/view.h"

namespace fangrove::ui {

/// Owns a layout file: its outlets are set from the file, and it hears when its view is shown.
class ViewController : public Connectable {
public:
    std::string_view className() const override { return "ViewController"; }
    /// A subclass adds its own to these.
    std::vector<Outlet> outlets() override;

    View* view() const { return _view.Get(); }
    void setView(View& view);

    /// Loads the file with this as its owner, then calls viewDidLoad if it was given a view.
    ViewController& initWithNibName(std::string_view xibFile);
    /// There are no modal views.
    void presentModalViewController(ViewController& /*controller*/, bool /*animated*/) {}

    virtual void viewDidLoad() {}
    virtual void viewDidUnload() {}
    // These come whenever the view's visibility is worked out, changed or not.
    virtual void viewWillAppear() {}
    virtual void viewDidAppear() {}
    virtual void viewWillDisappear() {}
    virtual void viewDidDisappear() {}

private:
    Handle<View> _view;
};

} // namespace fangrove::ui
