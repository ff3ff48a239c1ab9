#include "views/ui/view_controller.h"

#include "platform/core/log.h"
#include "views/ui/bundle.h"

namespace fangrove::ui {

std::vector<Outlet> ViewController::outlets() {
    return {Outlet::property("view", *this, &ViewController::setView)};
}

void ViewController::setView(View& view) {
    if (_view)
        _view->_setViewController(nullptr);
    _view = view;
    view._setViewController(this);
}

ViewController& ViewController::initWithNibName(std::string_view xibFile) {
    Bundle::mainBundle().loadNibNamed(xibFile, this);
    if (_view)
        viewDidLoad();
    else
        Log::Error("Error: no connection to view found for file owner : {} in xib = {}",
                   className(), xibFile);
    return *this;
}

} // namespace fangrove::ui
