#pragma once

#include "views/ui/table_dialog.h"

namespace fangrove {

/// The one row of the login dialog.
class FBAuthDialogContent : public ui::TableDialogCell {
public:
    static constexpr std::string_view simpleName = "FBAuthDialogContent";

    Handle<ui::Button> loginButton;

    std::string_view className() const override { return simpleName; }
    std::vector<ui::Outlet> outlets() override;
};

/// The login dialog that FB::Facebook::Authorize shows.
class FBAuthDialog : public ui::TableDialog {
public:
    Handle<ui::Button> closeButton;
    Handle<ui::View> topHeader;
    Handle<ui::View> container;
    Handle<ui::View> containerForAll;

    std::string_view className() const override { return "FBAuthDialog"; }
    std::vector<ui::Outlet> outlets() override;
    void viewDidLoad() override;

    int numberOfCells(EngineFacade::TableView& /*table*/) override { return 1; }
    /// The same cell for every row.
    std::shared_ptr<ui::TableViewCell> cellForRow(EngineFacade::TableView& table, int row) override;
    int getHeightForCellAtIndex(EngineFacade::TableView& table, int row) override;
    void willDisplayCellAtIndex(EngineFacade::TableView& table, int row) override;
    void cellHidden(EngineFacade::TableView& table, int row) override;

    /// The dialog has no fields for a name and password, so this only logs.
    static void onLoginClicked();

private:
    std::shared_ptr<FBAuthDialogContent> content;
};

} // namespace fangrove
