/*
 * Checks how the walker moves along the trail, approaches an event and chooses which events may
 * follow. Movement is measured as a signed distance over a time span, with the trail treated as a
 * loop whose end meets its start. The later tests follow creatures through several encounters by
 * calling ContinuePath(), or build links and draw successors from them directly.
 */
#include "gameplay/trail_fixture.h"
#include "gameplay/walker/successors.h"

#include <set>

namespace fangrove {
namespace {

using namespace testing;
using SpeedControl = CameraControl::SpeedControl;

class WalkerTest : public TrailFixture {
protected:
    /// The signed distance that the walk covers in some seconds.
    float Covered(double seconds) {
        // The cyclic difference takes the short way across the seam: going from 0.98 to 0.01
        // counts as 0.03 forwards, not 0.97 backwards.
        const float from = walker.GetPosition();
        RunSeconds(seconds);
        return CameraControl::CyclicDisplacement(from, walker.GetPosition());
    }

    // Stops as soon as an encounter is chosen, while the walker is still on its way there, so the
    // approach itself can be measured.
    void HoldUntilEncounter() {
        Press(center);
        ASSERT_TRUE(RunUntil([this] { return player.GetEncounter(); }, 30));
    }

    // A set sorts the locations, so expectations need not depend on the order of the list. Events
    // at equal locations would merge into one.
    static std::set<float> Locations(const SnakeEvent::List& events) {
        std::set<float> locations;
        for (const auto& event : events)
            locations.insert(event->location);
        return locations;
    }
};

TEST_F(WalkerTest, HoldingGathersSpeedOverASecondAndLiftingCoastsForOne) {
    AddEvent(0.9F);
    Press(center);
    // Full speed is 0.05 a second. Gathering it evenly from rest averages half of that, so the
    // first second covers 0.025, and coasting to a stop covers the same.
    EXPECT_NEAR(Covered(1), 0.025, 0.002);
    EXPECT_NEAR(Covered(1), 0.05, 1e-4);
    Release();
    EXPECT_NEAR(Covered(1), 0.025, 0.002);
    EXPECT_EQ(Covered(1), 0);
}

TEST_F(WalkerTest, TheCompassSteersAlongThePathAndNoticesCreaturesOnlyAtACrawl) {
    walker.speedCtrl = SpeedControl::Compas;
    walker.curveSamplesRoot = Scene::AddObject("Samples");
    // The trail starts out towards negative z, which is ahead, so pressing straight up the screen
    // walks forwards.
    for (const float z : {0.0F, -1.0F, -2.0F, -3.0F, -4.0F, 1.0F})
        walker.curveSamplesRoot->AddChild("node", {0, 0, z});
    AddEvent(0.03F);
    Press({480, 0});
    EXPECT_NEAR(Covered(1), 0.05, 1e-3);
    EXPECT_FALSE(player.GetEncounter());
    // The finger is 32 pixels below the centre, a tenth of the half height, so the walk goes
    // backwards at 0.1 * 0.05 a second. The large sideways offset adds nothing here. At this crawl
    // the event at 0.03, passed unnoticed at full speed, is noticed.
    Press({900, 352});
    EXPECT_NEAR(Covered(1), -0.005, 1e-3);
    EXPECT_TRUE(RunUntil([this] { return player.GetEncounter(); }));
}

TEST_F(WalkerTest, TheSliderKeepsItsDirectionWhileHeldAndACompassNeedsNoTangents) {
    walker.speedCtrl = SpeedControl::Slider;
    walker.startPosition = 0.24F;
    AddEvent(0.6F);
    Press({0, 320});
    EXPECT_NEAR(Covered(1), 0.05, 1e-3);
    Release();
    // Between 0.24 and 0.29 the meaning of the left edge turns from forwards to backwards. The
    // held press kept its direction across that change, and only this new press takes it up.
    Press({0, 320});
    EXPECT_NEAR(Covered(1), -0.05, 1e-3);
    walker.speedCtrl = SpeedControl::Compas;
    EXPECT_NEAR(Covered(1), -0.05, 1e-3);
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(WalkerTest, TheTimeApproachCrossesTheSeamAndRestsOnTheEventAfterASecond) {
    walker.startPosition = 0.9F;
    const SnakeEvent& event = AddEvent(0.003F);
    HoldUntilEncounter();
    EXPECT_NEAR(Covered(0.1), 0.004, 0.001) << "it carries the walk's speed on";
    // With the 0.1 seconds above this makes 0.95, just short of the full second. The time reached
    // stays at minus infinity until the walker arrives.
    RunSeconds(0.85);
    EXPECT_EQ(event.snake->GetTimeReached(), -infinity);
    RunSeconds(0.1);
    EXPECT_GE(event.snake->GetTimeReached(), 0);
    EXPECT_NEAR(walker.GetPosition(), 0.003, 1e-5);
    EXPECT_EQ(player.GetEncounterAlpha(), 0);
}

TEST_F(WalkerTest, AnApproachFromRestIsSlowAndAShortOneIsHurried) {
    const auto duration = [this](float speed, float distance) {
        return walker
            .ComputeBezierSlowdown(Vec3(0), Vec3(0), distance * rightAxis, Vec3(0),
                                   speed * rightAxis, 3 * distance)
            .duration;
    };
    EXPECT_FLOAT_EQ(duration(0, 0.01F), 2.5F);
    // At speed 0.05 the longest tangent allowed, 3 * 0.002 = 0.006, limits the time to 3 * 0.006 /
    // 0.05 = 0.36 seconds. Only this case logs the warning; the start from rest takes 2.5 seconds
    // without one.
    EXPECT_FLOAT_EQ(duration(0.05F, 0.002F), 0.36F);
    EXPECT_THAT(log.warnings, ElementsAre("Tagent too long, timestretching."));
}

TEST_F(WalkerTest, TheSpaceApproachTurnsTheShortWayToTheAnchorAndGivesTheCameraBack) {
    walker.useBezierSpace = true;
    const Transform home{{0, 1, 0}, FromEuler({5, 350, 0})};
    camera.SetLocal(home);
    SnakeControl& snake = AddSnake();
    // The event at 0.1 puts the rig at x = 10, so the camera has to leave its place on the rig to
    // reach this anchor.
    snake.cameraAnchor = Scene::AddObject("Anchor", {13, 0.5F, 1});
    snake.cameraAnchor->SetRotation(FromEuler({10, 15, 0}));
    AddEvent(0.1F, snake);
    AddEvent(0.5F);
    LinkEvents();

    Press(center);
    // Slow and fast frames in turn must not distort the speed that the flight starts with.
    for (bool slow = false; !player.GetEncounter(); slow = !slow) {
        clock.frameTime = slow ? 0.1 : 0.001;
        RunFrames();
    }
    EXPECT_EQ(log.Count("Tagent too long"), 0);
    clock.frameTime = 0.02;
    while (snake.GetTimeReached() < 0) {
        RunFrames();
        // From 350 to 15 degrees the short way passes through 0 and keeps facing positive z. The
        // long way would turn the camera backwards and fail here.
        ASSERT_GT(camera.Forward().z, 0.9F);
    }
    EXPECT_THAT(camera.Position(), IsNear(snake.cameraAnchor->Position()));
    EXPECT_THAT(camera.Forward(), IsNear(snake.cameraAnchor->Forward()));
    // Continuing must put back the camera's local pose from before the flight, or the rest of the
    // walk would be seen from the anchor's angle.
    walker.ContinuePath();
    EXPECT_THAT(camera.LocalPosition(), IsNear(home.position));
    EXPECT_THAT(camera.Forward(), IsNear(home.rotation * forwardAxis));
}

TEST_F(WalkerTest, AnUnchosenSceneCreatureIsHiddenAndCanSpawnAgain) {
    // Two events can follow the first one and two are asked for, so the placed snake is certain to
    // be among them.
    walker.concurrentEncounters = 2;
    AddEvent(0.02F);
    AddEvent(0.1F);
    const Handle<SnakeControl> placed = AddSnake();
    AddEvent(0.5F, *placed);
    LinkEvents();
    HoldUntil(Creature::State::Begun);
    EXPECT_FALSE(placed->Object().IsActive());
    for (int round = 0; round < 2; ++round) {
        walker.ContinuePath();
        ASSERT_TRUE(placed && placed->Object().IsActive());
        if (round == 0) {
            ASSERT_TRUE(RunUntil([this] { return walker.encounter->location == 0.1F; }));
            RunSeconds(1);
            // The handle must still be valid: a snake placed in the scene is switched off after
            // its fade and not destroyed, which lets the second round show it again.
            ASSERT_TRUE(placed && !placed->Object().IsActive());
        }
    }
}

TEST_F(WalkerTest, AnEncounterFadesTheOthersOutQuietlyAndContinuingRemovesItsOwnAloud) {
    walker.concurrentEncounters = 2;
    AddEvent(0.02F);
    const SnakeEvent& near = AddEvent(0.1F);
    const SnakeEvent& far = AddEvent(0.5F);
    LinkEvents();
    HoldUntil(Creature::State::Begun);
    walker.ContinuePath();
    // The event drops its snake as soon as the other encounter is chosen, while the creature is
    // still fading. This separate handle shows when it is really destroyed.
    const Handle<Creature> unmet = far.snake;
    ASSERT_TRUE(near.snake && unmet);
    const std::string removing = "Removing creature: ";
    const int removedBefore = log.Count(removing);

    ASSERT_TRUE(RunUntil([&] { return walker.encounter.Get() == &near; }));
    EXPECT_FALSE(far.snake);
    EXPECT_EQ(log.Count(removing), removedBefore);
    RunSeconds(1);
    EXPECT_FALSE(unmet) << "faded out and destroyed";

    walker.ContinuePath();
    EXPECT_EQ(log.Count(removing), removedBefore + 1);
}

TEST_F(WalkerTest, LinksLeaveOutNearAndSwitchedOffEvents) {
    const SnakeEvent& source = AddEvent(0.98F);
    AddEvent(0.01F);
    AddEvent(0.3F);
    AddEvent(0.4F).SetEnabled(false);
    AddEvent(0.6F, true);
    LinkEvents();
    RunFrames();
    EXPECT_THAT(Locations(source.snakeLinks), ElementsAre(0.3F));
    EXPECT_THAT(Locations(source.spiderLinks), ElementsAre(0.6F));
}

TEST_F(WalkerTest, SuccessorsStandApartAndFollowTheSnakeChance) {
    const SnakeEvent& source = AddEvent(0);
    AddEvent(0.3F);
    AddEvent(0.32F);
    AddEvent(0.6F, true);
    LinkEvents();
    RunFrames();
    for (int draw = 0; draw < 20; ++draw) {
        // The events at 0.3 and 0.32 are too close together to be chosen as a pair. The spider has
        // to fill the second place even though the snake chance is 1.
        EXPECT_THAT(Locations(SelectRandomSuccessors(source, 2, 1)),
                    AllOf(SizeIs(2), Contains(0.6F)));
        EXPECT_FALSE(SelectRandomSuccessors(source, 1, 1).at(0)->isSpiderEvent);
        EXPECT_TRUE(SelectRandomSuccessors(source, 1, 0).at(0)->isSpiderEvent);
    }
}

TEST_F(WalkerTest, TheFirstDrawFallsBackToTheOtherKindOrReportsThatThereIsNone) {
    walker.skipFirst = true;
    SnakeEvent& source = AddEvent(0);
    SnakeEvent& hanging = AddEvent(0.3F);
    SnakeEvent& spider = AddEvent(0.6F, true);
    hanging.hangPos = true;
    source.LinkTo(hanging);
    source.LinkTo(spider);
    // A snake is asked for, but the only one hangs and cannot be the first draw, so the spider
    // takes its place.
    EXPECT_EQ(SelectRandomSuccessor(source, 1), &spider);
    // The link to the spider remains, so the draw itself has to pass over events that are switched
    // off.
    spider.SetEnabled(false);
    RunFrames();
    EXPECT_THAT(log.errors, ElementsAre("No event can follow Event0"));
}

TEST_F(WalkerTest, AHangingFirstDrawIsDrawnAgainKindAndAll) {
    SnakeEvent& source = AddEvent(0);
    SnakeEvent& hanging = AddEvent(0.3F);
    SnakeEvent& snake = AddEvent(0.4F);
    source.LinkTo(hanging);
    source.LinkTo(snake);
    source.LinkTo(AddEvent(0.6F, true));
    hanging.hangPos = true;
    constexpr int draws = 3000;
    int snakes = 0;
    // A draw gives the snake a quarter of the time and the hanging one another quarter, which
    // starts over: p = 1/4 + p/4, so p = 1/3. If only the snake were drawn again and not the kind,
    // the share would be one half. Over 3000 draws the count has a standard deviation of about 26,
    // so a margin of 100 is rarely exceeded by chance.
    for (int draw = 0; draw < draws; ++draw)
        snakes += SelectRandomSuccessor(source, 0.5F) == &snake ? 1 : 0;
    // Half of the draws are snakes, and half of those hang and go to be drawn again.
    EXPECT_NEAR(snakes, draws / 3, 100);
}

} // namespace
} // namespace fangrove
