#include "game/game.h"
#include "game/persistent.h"
#include "gameplay/creatures/spider_control.h"
#include "gameplay/walker/camera_control.h"
#include "platform/audio/openal_device.h"
#include "playtest/listening/cut_finder.h"
#include "playtest/player/simulated_player.h"
#include "screens/map/rating_overlay.h"
#include "support/test_runtime.h"

#include <gmock/gmock.h>

namespace fangrove {
namespace {

using namespace testing;

class ContinentTest : public Test, public TestRuntime {
protected:
    using TestRuntime::TestRuntime;

    void Open(int continent) { OpenContinent(runtime, {BuildSettings::Offline()}, continent); }

    /// Makes the walk begin a little before an event.
    static void StartBefore(SnakeEvent& event) {
        CameraControl& walker = *Scene::Find<CameraControl>();
        walker.encounter = event;
        walker.startPosition = event.location - 0.04F;
    }

    SimulatedPlayer player{runtime};
};

TEST_F(ContinentTest, AFastPlayerEarnsFiveStarsEverywhereWithNothingAmissInTheLog) {
    for (const int level : Levels::ContinentLevelIds) {
        Open(level - 1);
        EXPECT_TRUE(player.level.PlayContinent());
        EXPECT_EQ(RatingOverlay::ComputeRating(level), 5) << level;
    }
    EXPECT_THAT(log.warnings, IsEmpty());
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(ContinentTest, EveryEventHasSuccessorsThreeToEightSecondsAhead) {
    for (int continent = 0; continent < Levels::continentCount; ++continent) {
        Open(continent);
        const auto events = Scene::FindAll<SnakeEvent>();
        EXPECT_GE(events.size(), 12U);
        for (const SnakeEvent* event : events) {
            EXPECT_TRUE(event->HasLinks()) << event->Name();
            for (const auto* links : {&event->snakeLinks, &event->spiderLinks})
                for (const auto& next : *links)
                    EXPECT_THAT(Repeat(next->location - event->location, 1.0F) /
                                    Scene::Find<CameraControl>()->maxSpeed,
                                AllOf(Ge(3), Le(8)));
        }
    }
}

TEST_F(ContinentTest, TheReactionTimeIsMeasuredToWithinAFrame) {
    player.level.skill.reactionTime = 0.237F;
    for (const int rate : {30, 60, 144}) {
        clock.frameTime = 1.0 / rate;
        Open(0);
        player.level.Fight();
        EXPECT_EQ(LevelPlayer::Opponent().GetState(), Creature::State::Caught);
        EXPECT_NEAR(LevelPlayer::Opponent().GetReactionDelay(), 0.237, clock.frameTime) << rate;
    }
}

TEST_F(ContinentTest, ASpiderHuntsTheFingerOnItsWebFeintsUnseenAndStrikesAtTheCamera) {
    Open(0);
    const auto events = Scene::FindAll<SnakeEvent>();
    StartBefore(**std::ranges::find_if(events, &SnakeEvent::isSpiderEvent));
    player.level.WalkToCombat();
    auto& spider = dynamic_cast<SpiderControl&>(LevelPlayer::Opponent());
    spider.scareProbability = 100;

    float farthestLeft = 0;
    int feintFrames = 0;
    Press({20, 500});
    ASSERT_TRUE(RunUntil(
        [&] {
            EXPECT_LE(glm::length(spider.movement->Location()), 0.7001F);
            const Vec2 seen =
                Camera::Main().WorldToScreenPoint(spider.movement->Object().Position());
            farthestLeft = std::max(farthestLeft, 480 - seen.x);
            feintFrames += spider.GetState() == Creature::State::Scared ? 1 : 0;
            return spider.GetState() == Creature::State::Bitten;
        },
        90));
    EXPECT_GT(farthestLeft, 60);
    EXPECT_EQ(feintFrames, 9);
    const SceneObject& body = spider.movement->Object();
    EXPECT_GT(
        glm::dot(body.Right(), Normalize(Camera::Main().Object().Position() - body.Position())),
        0.99F);
}

/// Hears the real mix.
class MixTest : public ContinentTest {
protected:
    explicit MixTest(std::unique_ptr<OpenAlDevice> owned = OpenAlDevice::OpenLoopback())
        : MixTest(*owned, std::move(owned)) {}

    MixTest(OpenAlDevice& device, std::unique_ptr<OpenAlDevice>&& owned)
        : ContinentTest({.audio = std::move(owned)}) {
        player.hand.onFrame = [this, &device] {
            const auto frame = device.Render(AudioSource::sampleRate / 60);
            mix.insert(mix.end(), frame.begin(), frame.end());
        };
    }

    /// In decibels below full scale.
    double Loudness(double seconds) {
        const std::size_t first = mix.size();
        player.hand.Wait(seconds);
        return LoudnessOf(std::span(mix).subspan(first));
    }

    static double LoudnessOf(std::span<const float> stretch) {
        double energy = 0;
        for (const float sample : stretch)
            energy += sample * sample;
        return 10 * std::log10(energy / static_cast<double>(stretch.size()));
    }

    /// Plays until the scene changes, and gives the mix from the start of that frame on.
    std::size_t UntilTheSceneChanges() {
        const long scene = Scene::LoadCount();
        std::size_t frameStart = mix.size();
        player.hand.WaitUntil([&] { return Scene::LoadCount() != scene; }, "a new scene",
                              [&] { frameStart = mix.size(); });
        return frameStart;
    }

    std::vector<CutFinder::Cut> Cuts() const {
        CutFinder finder(AudioSource::sampleRate);
        finder.Hear(mix);
        return finder.Cuts();
    }

    std::vector<float> mix;
};

TEST_F(MixTest, AWholeLevelIsAudibleAndNeverClips) {
    Open(0);
    EXPECT_GT(Loudness(3), -40);
    player.level.GetBitten();
    player.level.PlayContinent();
    const auto [lowest, highest] = std::ranges::minmax(mix);
    EXPECT_THAT(std::max(-lowest, highest), AllOf(Gt(0.2F), Lt(1)));
}

TEST_F(MixTest, TheAmbienceDucksBeforeACreature) {
    Open(0);
    const double walking = Loudness(4);
    player.level.WalkToCombat();
    // Only the ambience is left to be heard.
    const PlayerControl& side = *Scene::Find<PlayerControl>();
    for (AudioSource* source : Scene::FindAll<AudioSource>()) {
        if (source != side.ambientMusic.Get() && source != side.ambientLoop.Get()) {
            source->Stop();
            source->clip = nullptr;
        }
    }
    player.hand.Wait(0.2);
    // The music falls silent and the bed, which carries the encounter, to two thirds: some 6 dB
    // below the walk, where an ambience that did not duck would be about as loud as the walk.
    EXPECT_THAT(Loudness(2), AllOf(Lt(walking - 4), Gt(-70)));
}

TEST_F(MixTest, LeavingALevelFadesItsSoundOutWithThePicture) {
    Open(0);
    const double walking = Loudness(3);
    LevelPlayer::LevelScreen().FadeToMainMenu();
    const std::size_t change = UntilTheSceneChanges();
    // The last frame of the fade.
    const std::size_t frame = AudioSource::sampleRate / 60 * 2;
    EXPECT_LT(LoudnessOf(std::span(mix).subspan(change - frame, frame)), walking - 20);
    EXPECT_THAT(Cuts(), IsEmpty());
}

TEST_F(MixTest, AChangeOfSceneWithNoFadeStillFadesTheSoundOutQuickly) {
    Open(0);
    const double walking = Loudness(3);
    Scene::Load(Game::GetBlackSceneName());
    const std::size_t change = UntilTheSceneChanges();
    player.hand.Wait(0.5);
    const auto after = [&](double from, double to) {
        const auto frame = [](double seconds) {
            return static_cast<std::size_t>(seconds * AudioSource::sampleRate) * 2;
        };
        return LoudnessOf(std::span(mix).subspan(change + frame(from), frame(to - from)));
    };
    EXPECT_GT(after(0, 0.02), walking - 12);
    EXPECT_LT(after(0.15, 0.5), -90);
    EXPECT_THAT(Cuts(), IsEmpty());
}

} // namespace
} // namespace fangrove
