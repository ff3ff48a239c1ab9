#include "game/game.h"
#include "scenes/damaged_assets.h"
#include "scenes/registry.h"
#include "support/test_runtime.h"
#include "views/achievements/fangrove_achievement_system.h"
#include "views/engine/view_impl.h"

#include <gmock/gmock.h>

#include <regex>

// Every damage of a few kinds to the achievement list's two layout files, made from the files
// themselves: whatever the damage, the player is never left in the list with no way out.
namespace fangrove {
namespace {

constexpr std::string_view dialogFile = "layouts/AchievementOverview-landscape.xib.txt";
constexpr std::string_view cellFile = "layouts/AchievementOverviewCell.xib.txt";

/// The archived classes of the toolkit's views.
constexpr std::array<std::string_view, 10> viewClasses{
    "IBUIView",      "IBUIImageView", "IBUILabel",         "IBUIButton",
    "IBUITextField", "IBUITableView", "IBUITableViewCell", "IBUIActivityIndicatorView",
    "IBUIWindow",    "IBUIScrollView"};

/// An id that no object of either file has.
constexpr std::string_view noSuchObject = "99";

enum class Kind { Outlet, ViewClass, CustomClass };

/// One layout file, with one part of it replaced.
struct LayoutDamage {
    std::string what;
    std::string text;
};

using Matches = std::vector<std::smatch>;

Matches FindAll(const std::string& text, const std::regex& pattern) {
    return {std::sregex_iterator(text.begin(), text.end(), pattern), std::sregex_iterator()};
}

std::string Replaced(std::string text, const std::smatch& match, int group, std::string_view by) {
    return text.replace(static_cast<std::size_t>(match.position(group)),
                        static_cast<std::size_t>(match.length(group)), by);
}

/// Every damage of that kind to the file as it is installed.
std::vector<LayoutDamage> DamagesOf(std::string_view file, Kind kind) {
    const std::string text = ReadFile(Assets::Locate() / file);
    const Matches objects = FindAll(text, std::regex(R"x(<object class="(\w+)" id="(\w+)")x"));
    std::vector<LayoutDamage> damages;
    switch (kind) {
    case Kind::Outlet: {
        std::vector<std::string> ids{std::string(noSuchObject)};
        for (const std::smatch& object : objects)
            ids.push_back(object[2]);
        const std::regex connection(R"x(<string key="label">(\w+)</string>\s*)x"
                                    R"x(<reference key="source" ref="\w+" />\s*)x"
                                    R"x(<reference key="destination" ref="(\w+)")x");
        for (const std::smatch& outlet : FindAll(text, connection))
            for (const std::string& id : ids)
                if (id != outlet[2])
                    damages.push_back({fmt::format("{} led to {}", outlet[1].str(), id),
                                       Replaced(text, outlet, 2, id)});
        break;
    }
    case Kind::ViewClass:
        for (const std::smatch& object : objects)
            for (const std::string_view viewClass : viewClasses)
                if (viewClass != object[1].str())
                    damages.push_back(
                        {fmt::format("object {} made an {}", object[2].str(), viewClass),
                         Replaced(text, object, 1, viewClass)});
        break;
    case Kind::CustomClass: {
        const std::regex line(R"x(\n\s*<string key="(\w+)\.CustomClassName">\w*</string>)x");
        for (const std::smatch& custom : FindAll(text, line))
            damages.push_back({fmt::format("object {} without its custom class", custom[1].str()),
                               Replaced(text, custom, 0, "")});
        break;
    }
    }
    return damages;
}

bool IsUnder(const SceneObject& object, const SceneObject& ancestor) {
    for (const SceneObject* step = &object; step; step = step->Parent())
        if (step == &ancestor)
            return true;
    return false;
}

/// Drawn in the views' window, with its own picture, and on the screen.
bool IsShown(const FangroveAchievementSystem& list, ui::Button& button, const Rect& onScreen) {
    const auto& impl = dynamic_cast<const ViewImpl&>(*button.getImpl());
    const Texture* picture = Shown(button);
    const Rect screen{0, 0, static_cast<float>(Screen::Width()),
                      static_cast<float>(Screen::Height())};
    return IsUnder(impl.Object(), *list.engineImpl->rootTransform) && impl.ShouldBeRendered() &&
           impl.newGuiComponent->visible && picture &&
           picture->Name().find("SharedExitButton") != std::string::npos &&
           screen.Contains(onScreen.Center());
}

/// The list is open, with its close button shown, and a click on it leads to the statistics.
void ExpectToLeaveByTheCloseButton(TestRuntime& game) {
    game.RunFrames(2);
    const auto* list = Scene::Find<FangroveAchievementSystem>();
    ASSERT_TRUE(list);
    const Handle<ui::Button>& close = list->Overview().headerCloseButton;
    ASSERT_TRUE(close);
    const Rect area = list->CloseButtonRect();
    EXPECT_TRUE(IsShown(*list, *close, area));
    game.Click(area.Center());
    EXPECT_EQ(Scene::Name(), Game::GetStatsName());
}

void RegisterOfflineScenes() {
    RegisterScenes({.build = BuildSettings::Offline(Release::Android_Play_Pro_DontOverride)});
}

class DamagedLayouts : public testing::TestWithParam<std::tuple<std::string_view, Kind>>,
                       public DamagedAssets {
protected:
    /// Either the game stops before the list is shown, with one line naming the file, or the
    /// list can be left.
    void ExpectAWayOut(const LayoutDamage& damage) {
        const std::string file(std::get<0>(GetParam()));
        Install({file, [&](const std::string&) { return damage.text; }});
        TestRuntime game({.assets = Assets()});
        RegisterOfflineScenes();
        try {
            game.runtime.Open(Game::GetAchievementsName());
        } catch (const AssetError& failure) {
            ExpectOneLineNaming(failure.what(), file);
            return;
        }
        ExpectToLeaveByTheCloseButton(game);
    }
};

TEST_P(DamagedLayouts, NeverLeaveThePlayerInTheListWithNoWayOut) {
    const std::vector<LayoutDamage> damages =
        DamagesOf(std::get<0>(GetParam()), std::get<1>(GetParam()));
    ASSERT_THAT(damages, testing::Not(testing::IsEmpty()));
    for (const LayoutDamage& damage : damages) {
        SCOPED_TRACE(damage.what);
        ExpectAWayOut(damage);
    }
}

std::string CaseName(const testing::TestParamInfo<DamagedLayouts::ParamType>& param) {
    constexpr std::array kinds{"Outlets", "ViewClasses", "CustomClasses"};
    return fmt::format("{}{}", std::get<0>(param.param) == dialogFile ? "Dialog" : "Row",
                       kinds.at(static_cast<std::size_t>(std::get<1>(param.param))));
}

INSTANTIATE_TEST_SUITE_P(List, DamagedLayouts,
                         testing::Combine(testing::Values(dialogFile, cellFile),
                                          testing::Values(Kind::Outlet, Kind::ViewClass,
                                                          Kind::CustomClass)),
                         CaseName);

class DamagedRows : public testing::Test, public DamagedAssets {};

TEST_F(DamagedRows, LeaveTheListWholeAndLogged) {
    const std::string file(cellFile);
    Install({file, [](std::string text) { return text; }});
    TestRuntime game({.assets = Assets()});
    RegisterOfflineScenes();
    game.runtime.Open(Game::GetAchievementsName());
    // Changed once the scene is built, so that its first rows fail as they are made.
    for (const LayoutDamage& damage : DamagesOf(file, Kind::CustomClass))
        Install({file, [&](const std::string&) { return damage.text; }});
    ExpectToLeaveByTheCloseButton(game);
    EXPECT_EQ(game.log.Count("Error, the achievement list's rows could not be made: "
                             "AchievementOverviewCell.xib does not begin with a view of class "
                             "AchievementOverviewCell"),
              1);
}

} // namespace
} // namespace fangrove
