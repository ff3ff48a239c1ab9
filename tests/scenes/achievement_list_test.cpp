#include "game/game.h"
#include "game/persistent.h"
#include "scenes/registry.h"
#include "support/test_runtime.h"
#include "views/achievements/fangrove_achievement_system.h"
#include "views/engine/engine.h"
#include "views/engine/new_gui_rect_mesh.h"
#include "views/engine/table_view_impl.h"

#include <gmock/gmock.h>

namespace fangrove {
namespace {

class AchievementList : public testing::Test, public TestRuntime {
protected:
    void Open(fangrove::Release release = Release::Android_Play_Pro_DontOverride) {
        RegisterScenes({.build = BuildSettings::Offline(release)});
        runtime.Open(Game::GetAchievementsName());
        RunFrames();
    }

    static FangroveAchievementSystem& List() { return *Scene::Find<FangroveAchievementSystem>(); }
    static TableViewImpl& Table() { return *Scene::Find<TableViewImpl>(); }

    static std::string TextOf(ui::Label& label) {
        return dynamic_cast<ViewImpl&>(*label.getImpl()).Object().Get<NewGUIRectMesh>().text;
    }

    AchievementOverviewCell& Row(int row) {
        Table().scrollToValue(static_cast<float>(-row * AchievementOverview::rowHeight));
        RunFrames();
        return dynamic_cast<AchievementOverviewCell&>(*Table().getCellAtRow(row));
    }

    /// Making a button is always noted, and so is each row's cell, which is loaded with no owner.
    void ExpectNothingMissing() const {
        EXPECT_THAT(log.errors, testing::IsEmpty());
        EXPECT_THAT(
            log.warnings,
            testing::Each(testing::AnyOf(
                "creating button",
                "Warning: No owner was specified. ( while loading AchievementOverviewCell.xib)")));
    }
};

TEST_F(AchievementList, ShowsEveryAchievementWithItsBadgeInTheBuildsLanguage) {
    testing::internal::CaptureStdout();
    Open(Release::IOS_Itunes_Pro_Chinese);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(TextOf(*List().Overview().headerTitle), "成就");
    EXPECT_EQ(Table().dragable->getHeight(), 39 * 60);

    int row = 0;
    for (const auto& achievement : Game::GetInstance()->Achievements().achievements)
        EXPECT_EQ(TextOf(*Row(row++).name), achievement->title);
    ExpectNothingMissing();
}

TEST_F(AchievementList, ShowsProgressAsItStandsEvenPastAHundredPercent) {
    for (int count = 0; count < 5; ++count) {
        Persistent::ReportCreatureTypeCaught(Levels::anyCreatureType);
        Persistent::ReportCreatureTypeCaught(2);
    }
    Prefs::SetInt("TreasureQuestsCompleted[0]", 14);
    Open();
    EXPECT_EQ(TextOf(*Row(0).progress), "50%");
    EXPECT_EQ(TextOf(*Row(8).progress), "33.33334%");
    EXPECT_EQ(TextOf(*Row(28).progress), "140%");
    EXPECT_EQ(TextOf(*Row(29).progress), "0%");

    AchievementOverview::FillCellWithData(Row(0), {.icon = "caught10", .percentComplete = 99.99F});
    EXPECT_EQ(TextOf(*Row(0).progress), "99.99%");
}

TEST_F(AchievementList, StaysTheSameSizeHoweverLongItIsScrolled) {
    Open();
    const auto downAndUp = [&] {
        for (const float distance : {-400.0F, 400.0F})
            for (int stroke = 0; stroke < 12; ++stroke) {
                for (const float part : {-0.5F, 0.0F, 0.5F})
                    Press({480, 360 + part * distance});
                Release();
            }
        RunSeconds(0.5);
        return Scene::ObjectCount();
    };
    const std::size_t objects = downAndUp();
    EXPECT_GE(log.Count("Cell displayed #38"), 1);
    EXPECT_EQ(downAndUp(), objects);
    EXPECT_EQ(downAndUp(), objects);
    ExpectNothingMissing();
}

TEST_F(AchievementList, ClosesToTheStatisticsAndOpensAgain) {
    for (const PixelSize size : {PixelSize{960, 640}, PixelSize{1600, 720}}) {
        window.size = size;
        Open();
        Click(Screen::Size() / 2.0F);
        ASSERT_EQ(Scene::Name(), Game::GetAchievementsName());
        Click(List().CloseButtonRect().Center());
        EXPECT_EQ(Scene::Name(), Game::GetStatsName());
        EXPECT_FALSE(Engine::engine);
        RunFrames(5);
    }
    ExpectNothingMissing();
}

} // namespace
} // namespace fangrove
