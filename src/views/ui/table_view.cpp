#include "views/ui/table_view.h"

namespace fangrove::ui {

TableView* TableView::initWithFrame(const Frame& frame) {
    tryCreate({EngineFacade::ViewTypes::TableView, "tv", "TableView"}, frame);
    return this;
}

std::vector<Outlet> TableView::outlets() {
    return {Outlet::property("dataSource", *this, &TableView::setDataSource),
            Outlet::property("_delegate", *this, &TableView::set_delegate)};
}

EngineFacade::TableView& TableView::table() const {
    if (auto* sceneSide = dynamic_cast<EngineFacade::TableView*>(_internalView.Get()))
        return *sceneSide;
    throw std::logic_error("The table view has no table on the scene side");
}

TableViewCell* TableViewCell::initWithFrame(const Frame& frame) {
    return tryCreateClear(frame) ? this : nullptr;
}

TableViewCell* TableViewCell::initWithFrame(const Frame& frame, std::string identifier) {
    reuseIdentifier = std::move(identifier);
    return initWithFrame(frame);
}

} // namespace fangrove::ui
