#include "online/facebook/auth_dialog.h"

#include "online/facebook/facebook.h"
#include "platform/core/log.h"
#include "platform/scene/scene_object.h"
#include "views/engine/engine.h"
#include "views/engine/new_gui_rect_mesh.h"
#include "views/engine/view_impl.h"
#include "views/ui/ui_system.h"
#include "views/ui/window.h"

namespace fangrove {
namespace {

using EngineFacade::TableView;
using ui::Outlet;

constexpr std::array dialogClasses{ui::ViewClass::of<FBAuthDialogContent>()};

/// Left alone, a caption hangs from the button's top edge and fills its height.
void InsetCaption(ui::Button& button) {
    constexpr float shareOfHeight = 0.58F;
    auto& mesh = dynamic_cast<ViewImpl&>(*button.getImpl()).Object().Get<NewGUIRectMesh>();
    mesh.Anchor = TextAnchor::MiddleCenter;
    mesh.textScale = shareOfHeight * button.getHeight();
}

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
    InsetCaption(*closeButton);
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
        if (content->loginButton) {
            InsetCaption(*content->loginButton);
            content->loginButton->AddClickAction(onLoginClicked);
        }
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
