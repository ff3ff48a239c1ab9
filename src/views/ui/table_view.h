#pragma once

#include "views/ui/view.h"

namespace fangrove::ui {

/// A scrolling list of rows. Its data source makes their cells and its delegate gives their
/// heights.
class TableView : public View {
public:
    TableView* initWithFrame(const Frame& frame) override;
    std::string_view className() const override { return "TableView"; }
    std::vector<Outlet> outlets() override;

    EngineFacade::TableViewDataSource* dataSource() const { return table().getDataSource(); }
    void setDataSource(EngineFacade::TableViewDataSource& source) {
        table().setDataSource(&source);
    }
    EngineFacade::TableViewDelegate* _delegate() const { return table().getDelegate(); }
    void set_delegate(EngineFacade::TableViewDelegate& delegate) {
        table().set_delegate(&delegate);
    }
    void reloadData() { table().reloadData(); }

private:
    EngineFacade::TableView& table() const;
};

class TableViewCell : public View {
public:
    std::string reuseIdentifier;

    TableViewCell* initWithFrame(const Frame& frame) override;
    TableViewCell* initWithFrame(const Frame& frame, std::string identifier);
    std::string_view className() const override { return "TableViewCell"; }
};

} // namespace fangrove::ui
