/*
 * Drives the achievement table through saved statistics and checks two separate outcomes: which
 * ids are handed over as newly earned, and which progress percentages reach the fake social
 * service. Each test starts the controller, changes statistics through Persistent, Prefs or
 * TreasureQuests, then looks at the awards or the reports. The moment of the start matters,
 * because goals already met by then are not awarded again.
 */
#include "game/game_fixture.h"
#include "game/persistent.h"
#include "game/treasure_quests.h"

namespace fangrove {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::DoubleNear;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using testing::SizeIs;
using testing::StartsWith;

class AchievementTest : public GameFixture {
public:
    // Asking consumes the awards: an id returned by one call is missing from the next, so call
    // this once per expected batch.
    static std::vector<std::string> NewlyEarned() {
        std::vector<std::string> ids;
        for (const Achievement* earned : Game::GetInstance()->Achievements().CheckAchievements())
            ids.push_back(earned->internalName);
        return ids;
    }

    static void DigUpTreasures(int count) {
        for (int dig = 0; dig < count; ++dig)
            TreasureQuests::CompleteQuest(Game::levelIdAsia, TreasureQuests::IdRandomAustralia);
    }
};

TEST_F(AchievementTest, EachKindFollowsItsStatistic) {
    StartGame();
    Prefs::SetInt("SnakeTypeCaught[-1]", 10);
    Prefs::SetInt("SnakeTypeCaught[0]", 7);
    Prefs::SetInt("SnakeTypeCaught[14]", 10);
    // A delay of 0.25 seconds earns both the 300 ms and the 250 ms award, so the limit itself
    // still counts.
    Persistent::ReportReactionDelay(0.25F);
    TreasureQuests::CompleteQuest(Game::levelIdAustralia, TreasureQuests::IdBasicAustralia);
    Persistent::ReportPerfectPlay(Game::levelIdAsia);
    Persistent::ReportCompletedPlay(Game::levelIdMultilane);
    Persistent::SetCreatureEncounters(40);

    EXPECT_THAT(NewlyEarned(),
                ElementsAre("grp.TheCollector10", "grp.10SpidersAustralia",
                            "grp.LightningReflexes300ms", "grp.LightningReflexes250ms",
                            "grp.TreasureBasicAustralia", "grp.PerfectAsia",
                            "grp.AroundTheWorldTour", "grp.Challenged8", "grp.Challenged40"));
    // Unfinished goals are reported as a percentage of their target: 7 catches of 10 give 70, 10
    // of 20 give 50, and 40 encounters of 80 give 50.
    EXPECT_THAT(social.progressReported,
                AllOf(SizeIs(39), Contains(Pair("grp.10WesternRattlesnakes", DoubleNear(70, 1e-3))),
                      Contains(Pair("grp.TheCollector20", 50)),
                      Contains(Pair("grp.Challenged80", 50))));
}

TEST_F(AchievementTest, WhatAnEarlierRunEarnedIsNotPaidAgainBeforeAuthentication) {
    // The 39 must be saved before the start. It already covers the goal of 8, so the one further
    // encounter brings only the goal of 40.
    Persistent::SetCreatureEncounters(39);
    StartGame();
    Persistent::ReportCreatureEncounter();
    EXPECT_THAT(NewlyEarned(), ElementsAre("grp.Challenged40"));
    EXPECT_THAT(NewlyEarned(), IsEmpty());
}

TEST_F(AchievementTest, ALateAuthenticationDoesNotSwallowAnAward) {
    StartGame();
    Persistent::SetCreatureEncounters(8);
    RunFrames();
    EXPECT_THAT(social.progressReported, Contains(Pair("grp.Challenged8", 100)));
    EXPECT_THAT(NewlyEarned(), ElementsAre("grp.Challenged8"));
}

TEST_F(AchievementTest, TreasuresPastTenAreReportedButNotPaid) {
    StartGame();
    DigUpTreasures(10);
    EXPECT_THAT(NewlyEarned(), ElementsAre("grp.TreasureTotal10"));
    // Clearing leaves just the reports of the second ten, where 20 of 10 is sent as 200 percent
    // while unchanged goals send nothing.
    social.progressReported.clear();

    DigUpTreasures(10);
    EXPECT_THAT(NewlyEarned(), IsEmpty());
    EXPECT_THAT(social.progressReported, ElementsAre(Pair("grp.TreasureTotal10", 200)));
}

TEST_F(AchievementTest, AChineseBuildHasItsOwnIdsAndTitlesNameTheirTargets) {
    BuildSettings build = BuildSettings::Offline(Release::IOS_Itunes_Lite_Chinese);
    build.chinesePrefix = "zh.";
    const auto& table = StartGame(build).Achievements().achievements;
    RunFrames();
    EXPECT_THAT(social.progressReported, AllOf(SizeIs(39), Each(testing::Key(StartsWith("zh.")))));
    EXPECT_EQ(table.at(8)->title, "ACHIEVEMENT_SNAKETYPES_TITLE_FORMAT 15 CREATURE_NAMES_PLURAL3");
    EXPECT_EQ(table.at(16)->title,
              "ACHIEVEMENT_SPIDERTYPES_TITLE_FORMAT 10 CREATURE_NAMES_PLURAL11");
}

} // namespace
} // namespace fangrove
