#include "online/facebook/auth_dialog.h"

#include "online/facebook/facebook.h"
#include "platform/core/log.h"
#include "views/engine/engine.h"
#include "views/ui/ui_system.h"
#include "views/ui/window.h"

namespace fangrove {
namespace {

using EngineFacade::TableView;
using ui::Outlet;

constexpr std::array dialogClasses{ui::ViewClass::of<FBAuthDialogContent>()};

} // namespace

void FB::Facebook::Authorize(const std::string& /*app_key*/) {
    auto dialog = std::make_shared<FBAuthDialog>();
    dialog->initWithNibName("FBAuthDialog.xib");
    ui::Window::GetRoot()->setRootViewController(std::move(dialog));
}

std::vector<Outlet> FBAuthDialogContent::outlets() {
    return Outlet::join(TableDialogCell::outlets(), {Outlet::field("loginButton", loginButton)});
}

std::vector<Outlet> FBAuthDialog::outlets() {
    return Outlet::join(
        TableDialog::outlets(),
        {Outlet::field("closeButton", closeButton), Outlet::field("topHeader", topHeader),
         Outlet::field("container", container), Outlet::field("containerForAll", containerForAll)});
}

void FBAuthDialog::viewDidLoad() {
    TableDialog::viewDidLoad();
    headerTitle->setTextAlignment("center");
    for (const Handle<ui::Button>& button : {headerCloseButton, closeButton})
        button->AddClickAction([dialog = Handle<ui::View>(view())] {
            if (dialog && !dialog->IsDestroyed())
                dialog->removeFromSuperview(true);
        });
}

std::shared_ptr<ui::TableViewCell> FBAuthDialog::cellForRow(TableView& /*table*/, int /*row*/) {
    if (!content) {
        Engine::AddAssembly(dialogClasses);
        content = ui::UISystem::loadFirstView<FBAuthDialogContent>("FBAuthDialogContent.xib");
        content->unclipLabels();
        if (content->loginButton)
            content->loginButton->AddClickAction(onLoginClicked);
    }
    return content;
}

int FBAuthDialog::getHeightForCellAtIndex(TableView& table, int row) {
    return FloorToInt(cellForRow(table, row)->getHeight());
}

void FBAuthDialog::willDisplayCellAtIndex(TableView& table, int row) {
    cellForRow(table, row)->setVisible(true);
}

void FBAuthDialog::cellHidden(TableView& table, int row) {
    cellForRow(table, row)->setVisible(false);
}

void FBAuthDialog::onLoginClicked() {
    Log::Info("Login button clicked");
}

} // namespace fangrove
