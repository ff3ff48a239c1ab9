/*
 * Checks what is written to and read from the saved preferences for progress and treasure quests.
 * Values go in through the setters of Persistent and TreasureQuests, or as raw preferences when a
 * damaged save is wanted, and are then read back through a getter or by key. SavedStateTest
 * supplies a new runtime for each test, and QuestTest adds a helper that begins and completes a
 * quest in one call.
 */
#include "game/levels.h"
#include "game/persistent.h"
#include "game/treasure_quests.h"
#include "support/test_runtime.h"

#include <gmock/gmock.h>

#include <limits>
#include <set>

namespace fangrove {
namespace {

using Quests = TreasureQuests;
using testing::ElementsAre;

constexpr int most = std::numeric_limits<int>::max();

class SavedStateTest : public testing::Test, public TestRuntime {};

TEST_F(SavedStateTest, ProgressIsKeptUnderTheKeysThatSavesHold) {
    Persistent::SetShownIntro(1);
    Persistent::SetShownStory(1);
    Persistent::SetMoney(1);
    Persistent::UnlockLevel(2);
    Persistent::ReportHighscore(1, 3);
    Persistent::ReportPerfectPlay(0);
    Persistent::ReportCompletedPlay(5);
    Persistent::ReportCreatureTypeCaught(-1);
    Persistent::ReportCreatureBite();
    Persistent::ReportCreatureEncounter();
    Persistent::SetDisplayedRating(4, 1);
    Persistent::SetFacebookLiked();
    Persistent::ResetHoldSplashScreen();
    Persistent::SetContinentPrice(2, 1);
    Quests::CompleteQuest(Levels::levelIdAfrica, Quests::IdBasicAfrica);

    // The keys are spelled out here and not taken from the game, so a renamed key fails even when
    // setter and getter still agree. The calls above leave 1 under each of them.
    for (const char* key :
         {"HasShownIntroFlag", "HasShownStoryFlag", "Money", "SouthAmericaUnlocked",
          "AfricaHighScore", "MultilanePerfectPlay", "AustraliaCompleted", "SnakeTypeCaught[-1]",
          "SnakeBiteCount", "SnakeEncounters", "DisplayedRating[4]", "FacebookLiked",
          "HoldSplashScreen", "ContinentPrice[2]", "TreasureQuestsCompleted[0]",
          "TreasureQuestOrigin"})
        EXPECT_EQ(Prefs::GetInt(key), 1) << key;
}

TEST_F(SavedStateTest, TheWorldTourOpensWithTheLastContinent) {
    for (const int levelId : {2, 3, 4, 5}) {
        EXPECT_FALSE(Persistent::IsLevelUnlocked(Levels::levelIdMultilane));
        Persistent::UnlockLevel(levelId);
    }
    EXPECT_TRUE(Persistent::IsLevelUnlocked(Levels::levelIdMultilane));
}

TEST_F(SavedStateTest, OnlyAQuickerMeasuredReactionIsKept) {
    // 0.25 is taken because nothing is stored yet, 0.3 is slower, 0.2 replaces it, and the last
    // value, which is not a number, must not overwrite it.
    for (const float delay : {0.25F, 0.3F, 0.2F, notANumber})
        Persistent::ReportReactionDelay(delay);
    EXPECT_EQ(Prefs::GetFloat("BEST_REACTION_DELAY_KEY"), 0.2F);
}

TEST_F(SavedStateTest, NonsenseIsBroughtIntoRange) {
    const struct {
        const char* key;
        PrefValue saved;
        int (*read)();
        int expected;
    } cases[]{
        {"Money", -5, Persistent::GetMoney, 0},
        {"Money", "rich", Persistent::GetMoney, 0},
        {"AsiaHighScore", -1, [] { return Persistent::GetHighscore(4); }, 0},
        {"DisplayedRating[1]", 99, [] { return Persistent::GetDisplayedRating(1); }, 5},
        {"DisplayedRating[0]", 99, [] { return Persistent::GetDisplayedRating(0); }, 20},
        {"DisplayedRating[0]", -3, [] { return Persistent::GetDisplayedRating(0); }, 0},
        {"ContinentPrice[2]", -450, [] { return Persistent::GetContinentPrice(2, true); }, 125},
        {"TreasureQuestState", 7, Quests::GetQuestState, Quests::StateRunning},
        {"TreasureQuestId", 40, Quests::GetQuestId, 6},
        {"TreasureQuestLevelId", 0, Quests::GetQuestLevelId, 1},
        {"TreasureQuestLevelId", 1.5F, Quests::GetQuestLevelId, 1},
        {"TreasureQuestAward", -1, Quests::GetQuestAward, 25},
        {"TreasureQuestAward", most, Quests::GetQuestAward, 125},
    };
    // Writes the raw value under its own type, then reads it through the getter. A rating of 99 is
    // drawn to its upper end, 5, or 20 for level 0, whereas a price of -450 gives way to the
    // default of 125.
    for (const auto& [key, saved, read, expected] : cases) {
        if (const auto* number = std::get_if<int>(&saved))
            Prefs::SetInt(key, *number);
        else if (const auto* real = std::get_if<float>(&saved))
            Prefs::SetFloat(key, *real);
        else
            Prefs::SetString(key, std::get<std::string>(saved));
        EXPECT_EQ(read(), expected) << key;
    }
    Prefs::SetFloat("TreasureQuestLocation", notANumber);
    EXPECT_EQ(Quests::GetQuestLocation(), 0);
}

TEST_F(SavedStateTest, CountsStopAtTheTop) {
    Persistent::SetCreatureEncounters(most);
    Persistent::ReportCreatureEncounter();
    EXPECT_EQ(Persistent::GetCreatureEncounters(), most);
    // Two counters at the top would overflow an int when added, so the total has to stop at the
    // same limit.
    Prefs::SetInt("TreasureQuestsCompleted[1]", most);
    Prefs::SetInt("TreasureQuestsCompleted[2]", most);
    EXPECT_EQ(Quests::GetQuestsCompletedTotal(), most);
}

class QuestTest : public SavedStateTest {
public:
    // BeginQuest settles the level, so it must come before GetQuestLevelId is read for the
    // completion.
    static void DigUp(int questId) {
        Quests::BeginQuest(questId);
        Quests::CompleteQuest(Quests::GetQuestLevelId(), questId);
    }
};

TEST_F(QuestTest, TheBasicMapsComeFirstAndOneAtATime) {
    std::vector<int> found;
    for (const int levelId : Levels::AllLevelIds)
        found.push_back(Quests::QuestMapFound(levelId));
    EXPECT_THAT(found,
                ElementsAre(-1, -1, Quests::IdBasicAfrica, Quests::IdBasicAustralia, -1, -1));

    // Once this quest is running, no further map is found until it is completed.
    Quests::BeginQuest(Quests::IdBasicAustralia);
    EXPECT_EQ(Quests::GetQuestLevelId(), Levels::levelIdAustralia);
    EXPECT_EQ(Quests::GetQuestAward(), Quests::BasicAward);
    EXPECT_EQ(Quests::QuestMapFound(Levels::levelIdSouthAmerica), Quests::IdNone);
}

TEST_F(QuestTest, LaterMapsAreSureAtTheOriginAndRareElsewhere) {
    DigUp(Quests::IdBasicAustralia);
    DigUp(Quests::IdBasicAfrica);
    int lucky = 0;
    for (int win = 0; win < 1000; ++win) {
        ASSERT_EQ(Quests::QuestMapFound(Levels::levelIdNorthAmerica), Quests::IdRandomNorthAmerica);
        ASSERT_EQ(Quests::QuestMapFound(Levels::levelIdMultilane), Quests::IdNone);
        lucky += Quests::QuestMapFound(Levels::levelIdAsia) == Quests::IdRandomAsia ? 1 : 0;
    }
    // 1000 wins at a chance of one in ten give about 100 maps, with a standard deviation near 9.5,
    // so 35 leaves ample room for chance.
    EXPECT_NEAR(lucky, 100, 35);
}

TEST_F(QuestTest, ARandomTreasureLiesAbroadAndPaysFiftyOnAverage) {
    constexpr int draws = 1000;
    std::set<int> continents;
    int paid = 0;
    for (int draw = 0; draw < draws; ++draw) {
        DigUp(Quests::IdRandomAfrica);
        continents.insert(Quests::GetQuestLevelId());
        // The award can still be read after the quest is completed. Below, the integer division
        // drops less than one coin, well inside the tolerance of 4.
        paid += Quests::GetQuestAward();
        ASSERT_NE(Prefs::GetInt("TreasureQuestOrigin"), Quests::GetQuestLevelId());
    }
    // The random map of Africa does not lead to Africa itself, level 3, so four continents remain.
    EXPECT_THAT(continents, ElementsAre(1, 2, 4, 5));
    EXPECT_NEAR(paid / draws, Quests::RandomAwardAvg, 4);
}

TEST_F(QuestTest, EveryQuestIsCountedAndReset) {
    for (int questId = 0; questId <= Quests::IdRandomAustralia; ++questId)
        DigUp(questId);
    EXPECT_EQ(Quests::GetQuestsCompletedTotal(), 7);
    Quests::ResetQuests();
    EXPECT_FALSE(Quests::HasCompletedQuest(Quests::IdRandomAustralia));
    EXPECT_EQ(Quests::GetQuestsCompletedTotal(), 0);
}

TEST_F(QuestTest, AnUnknownQuestIsRefusedAndNothingBegins) {
    // The known ids run from 0 to 6, so 7 is the first unknown one.
    EXPECT_THROW(Quests::BeginQuest(7), std::out_of_range);
    EXPECT_FALSE(Quests::IsQuestRunning());
}

TEST_F(QuestTest, ADigReachesAcrossTheStartOfTheLoop) {
    Quests::BeginQuest(Quests::IdBasicAfrica);
    Prefs::SetFloat("TreasureQuestLocation", 0.01F);
    // Positions lie on a loop from 0 to 1. Seen from 0.01, 0.99 is 0.02 away across the start and
    // 0.92 is 0.09 away, both near; 0.9 and 0.12 are 0.11 away and too far.
    for (const float near : {0.99F, 0.92F, 0.1F})
        EXPECT_TRUE(Quests::IsTreasureNear(near)) << near;
    for (const float far : {0.9F, 0.5F, 0.12F})
        EXPECT_FALSE(Quests::IsTreasureNear(far)) << far;
}

} // namespace
} // namespace fangrove
