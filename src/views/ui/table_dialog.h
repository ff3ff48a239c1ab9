#pragma once

#include "views/ui/custom_views.h"
#include "views/ui/table_view.h"
#include "views/ui/view_controller.h"

namespace fangrove::ui {

/// The controller of a dialog that has a header, with a title and a close button, over a table.
/// A subclass supplies the rows.
class TableDialog : public ViewController,
                    public EngineFacade::TableViewDelegate,
                    public EngineFacade::TableViewDataSource {
public:
    Handle<TableView> tableView;
    Handle<ImageView> headerBackground;
    Handle<ImageView> viewBackground;
    Handle<Label> headerTitle;
    Handle<Button> headerCloseButton;
    Handle<ImageView> dialogBackground;
    Handle<CommonCode::AutoresizingView> autoresizingView;

    std::vector<Outlet> outlets() override;
    void viewDidLoad() override;
};

/// A row of such a dialog.
class TableDialogCell : public TableViewCell {
public:
    Handle<Label> name;
    Handle<Label> desc;
    Handle<Label> progress;
    Handle<ImageView> background;
    Handle<ImageView> icon;

    std::vector<Outlet> outlets() override;
    /// A label's text is sized by its height, so clipping would cut the tails off its letters.
    void unclipLabels() const;
};

} // namespace fangrove::ui
