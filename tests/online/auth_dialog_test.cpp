#include "online/facebook/auth_dialog.h"
#include "online/facebook/facebook.h"
#include "online/online_state.h"
#include "views/view_fixture.h"

namespace fangrove {
namespace {

class AuthDialog : public ViewFixture {
protected:
    void ClickOn(ui::View& view) {
        const Vec2 centre = Impl(view).newGuiComponent->AbsoluteBounds().Center();
        ClickAt(centre.x, centre.y);
    }

private:
    OnlineState fresh;
};

TEST_F(AuthDialog, ShowsItsOneRowAndCloses) {
    FB::Facebook::Authorize("key");
    RunFrames();
    auto& dialog = dynamic_cast<FBAuthDialog&>(*ui::Window::rootWindow->rootViewController());
    auto& table = dynamic_cast<EngineFacade::TableView&>(*dialog.tableView->getImpl());
    EXPECT_TRUE(dialog.topHeader && dialog.container && dialog.containerForAll);
    EXPECT_EQ(table.getCellAtRow(0), dialog.cellForRow(table, 5).get());

    ClickOn(*dynamic_cast<FBAuthDialogContent&>(*table.getCellAtRow(0)).loginButton);
    EXPECT_EQ(log.Count("Login button clicked"), 1);

    ClickOn(*dialog.closeButton);
    EXPECT_EQ(dialog.view(), nullptr);
    EXPECT_EQ(log.Count("Failed to find resource") + log.Count("Property not found"), 0);
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

} // namespace
} // namespace fangrove
