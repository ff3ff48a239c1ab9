/*
 * Plays encounters by holding, waiting and releasing, then checks the overlays, delays and points
 * that follow. Holding walks to the event and keeps the encounter going, and the creature's state
 * when the finger lifts decides between flight, catch and bite. The list of shown overlays grows
 * through a whole test, so later expectations repeat its earlier entries.
 */
#include "game/persistent.h"
#include "gameplay/trail_fixture.h"

namespace fangrove {
namespace {

using namespace testing;
using State = Creature::State;

class CreatureTest : public TrailFixture {
protected:
    CreatureTest() {
        AddEvent(0.02F, snake);
        AddEvent(0.3F);
        LinkEvents();
    }

    // A strike enters Attacked before it lunges, and the delay stays negative through that
    // opening. Letting go on the first frame at or above zero is therefore a catch with almost no
    // delay. A failed ASSERT leaves only this helper, not the calling test.
    void HoldUntilLunge() {
        HoldUntil(State::Attacked);
        ASSERT_TRUE(RunUntil([this] { return snake.ComputeReactionDelay() >= 0; }));
    }

    // Initialised before the constructor body runs, so the first event can be given this very
    // snake.
    SnakeControl& snake = AddSnake();
};

TEST_F(CreatureTest, LettingGoInAStrikesOpeningIsAFleeAndAfterItACatch) {
    HoldUntil(State::Attacked);
    Release();
    EXPECT_THAT(overlays.shown, ElementsAre("fled"));
    EXPECT_EQ(game.Run().encounters, 0);

    HoldUntilLunge();
    Release();
    EXPECT_THAT(overlays.shown, ElementsAre("fled", "caught"));
    EXPECT_NEAR(snake.GetReactionDelay(), 0, clock.frameTime);
    const float points = snake.ComputeFullPointAward();
    // One counted flight has lowered the multiplier to 1.5. A risk of 0.5 would give 50 * 1.5 = 75
    // points and floor(75 / 200 * 9) = 3 coins.
    EXPECT_FLOAT_EQ(points, std::nearbyint(100 * snake.GetRiskAlpha()) * 1.5F);
    EXPECT_EQ(overlays.coins, FloorToInt(points / 200 * 9));
    RunSeconds(1);
    game.TryCommitOutcome();
    EXPECT_EQ(PlayerControl::GetPoints(), RoundToInt(points));
}

TEST_F(CreatureTest, AQuickFleeIsFreeAndTheFifthOtherLetsItEscape) {
    HoldUntil(State::Begun);
    Release();
    EXPECT_THAT(overlays.shown, IsEmpty());
    // The multiplier is read after each release, and 0.1 is its floor. The 0.3 seconds of holding
    // take each flight past the free moment tested above.
    for (const float multiplier : {1.5F, 1.0F, 0.5F, 0.1F, 0.1F}) {
        HoldUntil(State::Begun);
        RunSeconds(0.3);
        Release();
        EXPECT_EQ(snake.GetScoreMultiplier(), multiplier);
    }
    EXPECT_THAT(overlays.shown, ElementsAre("fled", "fled", "fled", "fled", "escaped"));

    player.ContinueSnakeOverlay();
    RunSeconds(0.9);
    EXPECT_TRUE(snake.Object().IsActive()) << "an escape fades for twice as long";
    RunSeconds(0.2);
    EXPECT_FALSE(snake.Object().IsActive());
}

TEST_F(CreatureTest, HoldingThroughAStrikeIsOneBiteWhoseLatenessIsMeasured) {
    HoldUntil(State::Bitten);
    RunSeconds(0.5);
    // The delay is NaN until the finger lifts, so lateness can be judged only after Release().
    EXPECT_TRUE(std::isnan(snake.GetReactionDelay()));
    Release();
    EXPECT_NEAR(snake.GetReactionDelay() - snake.MaximumReactionDelay(), 0.5, 2 * clock.frameTime);
    EXPECT_THAT(overlays.shown, ElementsAre("bitten"));
    EXPECT_EQ(PlayerControl::GetSerumLeft(), 1);
}

TEST_F(CreatureTest, AFeintShowsAStrikesOpeningInFullAndTheTenthActionStrikes) {
    snake.scareProbability = 100;
    // Slow strikes, whose opening outlasts the cross-fade from idling.
    snake.attackDurationMin = 0.95F;
    const AnimationState& strike = *snake.snakeAni->State("Attack30frames");
    // A probability of 100 makes the first nine actions feints, and the tenth must strike
    // regardless.
    for (int feint = 1; feint < 10; ++feint) {
        HoldUntil(State::Scared);
        RunUntil([&] { return strike.NormalizedTime() > 0.27F; });
        EXPECT_EQ(strike.weight, 1);
        HoldUntil(State::Begun);
        EXPECT_NEAR(strike.NormalizedTime(), 0.3F, 1e-3) << "none of the lunge may show";
    }
    RunUntil([this] { return snake.GetState() != State::Begun; });
    EXPECT_EQ(snake.GetState(), State::Attacked);
}

TEST_F(CreatureTest, DangerFollowsTheFingerAndQuickensTheStrike) {
    snake.riskType = Creature::RiskType::Provokation;
    HoldUntil(State::Begun);
    // The finger lands 128, 448 and then 272 pixels right of centre. The half-danger press must
    // come last, because the strike below is timed with it: 0.7 * 0.625 = 0.4375 seconds.
    for (const auto& [distance, danger] : {std::pair{0.2F, 1.0F}, {0.7F, 0.0F}, {0.425F, 0.5F}}) {
        Press(center + Vec2(distance * 640, 0));
        EXPECT_NEAR(snake.GetRiskAlpha(), danger, 1e-3);
    }
    ASSERT_TRUE(RunUntil([this] { return snake.GetState() == State::Attacked; }, 90));
    EXPECT_NEAR(snake.MaximumReactionDelay(), 0.7 * 0.625, 1e-3);
}

TEST_F(CreatureTest, ACatchKeepsItsWorthWhenTheDangerIsTheRawProvokation) {
    snake.riskType = Creature::RiskType::Provokation;
    HoldUntilLunge();
    Release();
    // The finger is already up when the outcome is committed, yet the points must reflect the
    // danger at the catch.
    game.TryCommitOutcome();
    EXPECT_EQ(PlayerControl::GetPoints(), 200);
}

TEST_F(CreatureTest, AModalScreenCountsAsLettingGo) {
    HoldUntil(State::Begun);
    RunSeconds(1);
    overlays.modal = true;
    RunFrames();
    EXPECT_THAT(overlays.shown, ElementsAre("fled"));
}

TEST_F(TrailFixture, ASnakeWithNoMediaPlayerOrTongueStillFightsToTheEnd) {
    AddEvent(0.02F, AddSnake("Tounge"));
    HoldUntil(State::Bitten);
    EXPECT_THAT(log.warnings, Contains("Could not init toungeAniName: Tounge"));
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(TrailFixture, TheThirdBiteLosesEvenOnTheLastEncounter) {
    // The locations lie 0.25 apart even across the seam, so all of them can be linked. The third
    // bite falls on the fifth encounter.
    for (const float location : {0.02F, 0.27F, 0.52F, 0.77F})
        AddEvent(location);
    LinkEvents();
    for (const bool bitten : {false, true, false, true, true}) {
        HoldUntil(bitten ? State::Bitten : State::Attacked);
        RunUntil([this] { return player.GetCreature()->ComputeReactionDelay() >= 0; });
        Release();
        game.TryCommitOutcome();
        player.ContinueSnakeOverlay();
        RunFrames();
    }
    EXPECT_THAT(overlays.shown,
                ElementsAre("caught", "bitten", "caught", "bitten", "bitten", "lost"));
    EXPECT_FALSE(Persistent::GetCompletedPlay(1));
}

} // namespace
} // namespace fangrove
