/*
 * Plays runs through the controller with no real snakes: Quarry stands in for a creature, and
 * RunTest reports its outcome to the game. An encounter takes two steps, first an outcome such as
 * SnakeWon or SnakeBitten, then TryCommitOutcome, which settles the points. Catch and GetBitten do
 * both, while the tests of retries and late commits also use the first step alone. EndLevelWin or
 * EndLevelLose then closes the level and leads to the records and reported scores.
 */
#include "game/game_fixture.h"
#include "game/persistent.h"

#include <limits>

namespace fangrove {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

struct Quarry : Tracked, ScoredCreature {
    int GetCreatureTypeId() const override { return 4; }
    float GetReactionDelay() const override { return 0.25F; }
    float ComputeFullPointAward() const override { return points; }

    float points = 100;
};

class RunTest : public GameFixture {
public:
    Game& game = StartGame();
    Quarry snake;

    /// The points that it brought.
    int Catch() {
        // The score is read on both sides of the commit, so the result includes a combo bonus paid
        // with the catch.
        const int before = game.GetAccumulatedScore();
        game.SnakeWon(snake);
        game.TryCommitOutcome();
        return game.GetAccumulatedScore() - before;
    }

    void GetBitten() {
        game.SnakeBitten(snake);
        game.TryCommitOutcome();
    }

    void WinContinent() {
        while (!game.IsLevelComplete())
            Catch();
        game.EndLevelWin();
    }

    const std::string& NextScene() {
        RunFrames();
        return Scene::Name();
    }
};

TEST_F(RunTest, AFlawlessContinentPaysItsComboAndIsRecorded) {
    game.InitSinglelane(2);
    std::vector<int> points;
    while (!game.IsLevelComplete())
        points.push_back(Catch());
    game.EndLevelWin();

    // Continent index 2 is level id 3, Africa. The fifth catch brings 100 points and a bonus of
    // 400, which makes 900 in all.
    EXPECT_THAT(points, ElementsAre(100, 100, 100, 100, 500));
    EXPECT_TRUE(Persistent::GetPerfectPlay(Game::levelIdAfrica));
    EXPECT_TRUE(Persistent::GetCompletedPlay(Game::levelIdAfrica));
    EXPECT_EQ(Persistent::GetHighscore(Game::levelIdAfrica), 900);
    EXPECT_THAT(social.scoresReported, ElementsAre(Pair("grp.Africa", 900)));
    EXPECT_EQ(Persistent::GetCreatureTypeCaught(4), 5);
    EXPECT_EQ(Persistent::GetCreatureTypeCaught(Game::anyCreatureType), 5);
    EXPECT_EQ(Persistent::GetBestReactionDelay(), 0.25F);
}

TEST_F(RunTest, AnEscapeBreaksTheComboAndSpoilsAPerfectPlay) {
    game.InitSinglelane(0);
    Catch();
    // An escape uses up one of the five encounters but no serum, so three catches remain and the
    // combo ends at 3.
    game.SnakeEscaped(snake);
    game.TryCommitOutcome();
    WinContinent();

    EXPECT_EQ(game.GetComboCount(), 3);
    EXPECT_EQ(game.GetSerumLeft(), 2);
    EXPECT_FALSE(Persistent::GetPerfectPlay(Game::levelIdNorthAmerica));
    EXPECT_TRUE(Persistent::GetCompletedPlay(Game::levelIdNorthAmerica));
}

TEST_F(RunTest, ARetryRestoresTheRunButNotTheStatistics) {
    game.InitSinglelane(0);
    Catch();
    Catch();
    // The bite is left uncommitted. It takes a serum at once, and UndoEncounter gives it back
    // along with the encounter and the loss, while the saved counts keep both the bite and the
    // fourth encounter.
    game.SnakeBitten(snake);
    EXPECT_EQ(game.GetSerumLeft(), 1);
    game.UndoEncounter();
    game.SnakeWon(snake);

    EXPECT_EQ(game.GetComboCount(), 3);
    EXPECT_EQ(game.GetSerumLeft(), 2);
    EXPECT_EQ(game.Run().encounters, 3);
    EXPECT_EQ(game.Run().losses, 0);
    EXPECT_EQ(Persistent::GetCreatureBiteCount(), 1);
    EXPECT_EQ(Persistent::GetCreatureEncounters(), 4);
}

TEST_F(RunTest, AnOutcomeIsCommittedOnceAndOnlyInItsOwnLevel) {
    game.InitSinglelane(0);
    Catch();
    game.TryCommitOutcome();
    EXPECT_EQ(game.GetAccumulatedScore(), 100);

    // This snake is destroyed at the end of the statement, so the outcome is still pending when
    // its creature is gone and a new level begins. Nothing of it may reach the new run.
    game.SnakeWon(*std::make_unique<Quarry>());
    game.InitSinglelane(1);
    game.TryCommitOutcome();
    EXPECT_EQ(game.GetAccumulatedScore(), 0);
    EXPECT_EQ(game.Run().committedCombo, 0);
}

TEST_F(RunTest, TheWorldTourCarriesScoreAndComboAndCountsOnlyAtItsEnd) {
    game.InitMultilane();
    for (int continent = 1; continent < Game::continentCount; ++continent) {
        WinContinent();
        // The continents pay 750, 1000, 1250, 1500 and 1750, which add up to the 6250 sent once
        // after the fifth.
        EXPECT_EQ(game.GetContinentScore(), 500 + 250 * continent);
        game.GoToNextLevel();
        EXPECT_EQ(NextScene(), "LoadingScene" + std::to_string(continent + 1));
    }
    EXPECT_FALSE(Persistent::GetCompletedPlay(Game::levelIdMultilane));
    EXPECT_THAT(social.scoresReported, IsEmpty());

    WinContinent();
    EXPECT_THAT(social.scoresReported, ElementsAre(Pair("grp.WorldTour", 2500 + 3750)));
    EXPECT_TRUE(Persistent::GetPerfectPlay(Game::levelIdMultilane));
    EXPECT_FALSE(Persistent::GetCompletedPlay(Game::levelIdAustralia));

    game.GoToNextLevel();
    EXPECT_EQ(NextScene(), "BlackScene");
    game.LoadPreparedScene();
    EXPECT_EQ(NextScene(), "LevelSelect");
}

TEST_F(RunTest, TheThirdBiteEndsARunAndOnlyALostTourScores) {
    // A run starts with 2 serums. Two bites bring it to 0 without losing, and the next bite loses;
    // on the tour the serums are carried over to the next continent.
    for (const bool tour : {false, true}) {
        tour ? game.InitMultilane() : game.InitSinglelane(0);
        Catch();
        GetBitten();
        GetBitten();
        if (tour)
            game.GoToNextLevel();
        EXPECT_EQ(game.GetSerumLeft(), 0);
        EXPECT_FALSE(game.HasLost());
        GetBitten();
        EXPECT_TRUE(game.HasLost());
        game.EndLevelLose();
    }
    EXPECT_THAT(social.scoresReported, ElementsAre(Pair("grp.WorldTour", 100)));
}

TEST_F(RunTest, ARestartedTourGoesBackToItsFirstContinent) {
    game.InitMultilane();
    GetBitten();
    game.GoToNextLevel();
    Scene::Load("Level");
    RunFrames();

    game.RestartLevel();
    EXPECT_EQ(NextScene(), "LoadingScene1");
    EXPECT_EQ(game.GetSerumLeft(), 2);
    EXPECT_EQ(game.GetLevelId(), Game::levelIdMultilane);

    // The run is already back at its first continent, so this restart reloads the level with no
    // loading scene.
    runtime.Open("Level");
    game.RestartLevel();
    EXPECT_EQ(NextScene(), "Level");
}

TEST_F(RunTest, OnlyAHigherScoreIsStoredAndSent) {
    Persistent::ReportHighscore(500, 2);
    game.ReportToHighscore(500, 2);
    EXPECT_FALSE(game.WasHighscoreImproved());
    game.ReportToHighscore(501, 2);
    EXPECT_TRUE(game.WasHighscoreImproved());
    EXPECT_THAT(social.scoresReported, ElementsAre(Pair("grp.SouthAmerica", 501)));
}

TEST_F(RunTest, ATopScorePaysEachContinentsCoins) {
    const struct {
        int maxScore;
        int catchCoins;
        int levelCoins;
    } continents[]{{1100, 9, 14}, {2200, 16, 23}, {4400, 26, 32}, {8800, 40, 47}, {17600, 68, 74}};
    int index = 0;
    for (const auto& expected : continents) {
        game.InitSinglelane(index++);
        EXPECT_EQ(Game::GetLevelMaxScore(game.GetLevelId()), expected.maxScore);
        game.AwardPoints(expected.maxScore);
        EXPECT_EQ(game.SnakeMaxMoneyAward(), expected.catchCoins);
        EXPECT_EQ(game.LevelCompletedMoneyAward(), expected.levelCoins);
    }
    // The maximum of the tour is the sum of the five continents: 1100 + 2200 + 4400 + 8800 + 17600
    // = 34100.
    EXPECT_EQ(Game::GetLevelMaxScore(Game::levelIdMultilane), 34100);
    game.InitMultilane();
    game.AwardPoints(1100);
    EXPECT_EQ(game.LevelCompletedMoneyAward(), 12);
}

TEST_F(RunTest, CoinsStopAtBothEnds) {
    constexpr int most = std::numeric_limits<int>::max();
    Persistent::SetMoney(most - 1);
    Game::AwardMoney(100);
    EXPECT_EQ(Persistent::GetMoney(), most);
    // A negative saved amount counts as 0, so the award of 10 ends at 10 and not far below zero.
    Persistent::SetMoney(-most);
    Game::AwardMoney(10);
    EXPECT_EQ(Persistent::GetMoney(), 10);
    game.SpendMoney(75);
    EXPECT_EQ(Persistent::GetMoney(), 0);
}

TEST_F(RunTest, ASecondControllerYieldsToTheFirst) {
    game.InitSinglelane(3);
    // StartGame returns the first controller here, and the second is gone after the next frames.
    EXPECT_EQ(&StartGame(), &game);
    RunFrames();
    EXPECT_THAT(Scene::FindAll<Game>(), ElementsAre(&game));
    EXPECT_EQ(game.GetLevelId(), Game::levelIdAsia);
    EXPECT_THAT(log.errors, IsEmpty());
}

} // namespace
} // namespace fangrove
