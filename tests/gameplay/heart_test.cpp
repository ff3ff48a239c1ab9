/*
 * Runs a heart on the test clock and checks the sounds that reach the audio device and the pulse
 * it reports. The fixture installs a recording device that writes into its list of beats, while a
 * component simulates the heart once a frame and keeps its pulse. StartHeart() builds the scene,
 * after which a test lets time pass and compares both records with the expected rhythm.
 */
#include "gameplay/creatures/heart.h"
#include "gameplay/player_control.h"
#include "platform/assets/assets.h"
#include "platform/core/time.h"
#include "support/test_runtime.h"

#include <gmock/gmock.h>

namespace fangrove {
namespace {

/// One beat as the sound device heard it begin.
struct Beat {
    // The name includes the extension, so loading "sounds/heartbeat_first" is recorded as
    // "sounds/heartbeat_first.ogg".
    std::string clip;
    double time;
    float volume;
};

/// Writes down each sound as it begins, with the volume of its first update.
class BeatRecorder : public AudioDevice {
public:
    // Only a reference is kept, here and in every voice, so the list must be there whenever a
    // voice is updated.
    explicit BeatRecorder(std::vector<Beat>& beats) : beats(beats) {}

    std::unique_ptr<Voice> CreateVoice(AudioClipPtr clip, bool /*loop*/) override {
        return std::make_unique<Heard>(beats, clip->Name());
    }
    void SetPaused(bool /*paused*/) override {}

private:
    struct Heard : Voice {
        Heard(std::vector<Beat>& beats, std::string clip) : beats(beats), clip(std::move(clip)) {}
        void Update(float volume, float /*pitch*/) override {
            // std::exchange returns the old flag, so a voice records its first update and ignores
            // the rest. Each beat needs a voice of its own to be counted.
            if (!std::exchange(begun, true))
                beats.push_back({clip, Time::Now(), volume});
        }
        bool IsFinished() const override { return false; }

        std::vector<Beat>& beats;
        std::string clip;
        bool begun = false;
    };

    std::vector<Beat>& beats;
};

/// Drives a heart at a fixed danger, from its first frame.
class Beating : public Component {
public:
    Heart heart;
    float danger = 0;
    /// The pulse after each frame's beat, with the time it was read.
    std::vector<std::pair<double, float>> pulses;

private:
    void Update() override {
        // Simulating comes first, so that a frame with a beat reads the full pulse and not the one
        // left from the frame before.
        heart.Simulate(danger);
        pulses.emplace_back(Time::Now(), heart.GetHeartbeatValue());
    }
};

class HeartTest : public testing::Test, public TestRuntime {
public:
    // The base is constructed before the beats member, so the list may only be bound by reference
    // here and not yet used.
    HeartTest() : TestRuntime(WithRecorder(beats)) {}

    /// The heart of a player whose two beats sound different, so that each can be told apart.
    Beating& StartHeart(float danger) {
        Build([danger] {
            // Never started: the heart only takes its sounds.
            SceneObject& playerObject = Scene::AddObject("Player");
            playerObject.SetActive(false);
            auto& player = playerObject.Add<PlayerControl>();
            player.heartbeatSoundFst = Scene::AddObject("First").Add<AudioSource>(
                Assets::LoadAudioClip("sounds/heartbeat_first"));
            player.heartbeatSoundSnd = Scene::AddObject("Second").Add<AudioSource>(
                Assets::LoadAudioClip("sounds/heartbeat_second"));
            auto& beating = Scene::AddObject("Beating").Add<Beating>();
            beating.heart = Heart(player);
            beating.danger = danger;
        });
        return *Scene::Find<Beating>();
    }

    std::vector<Beat> beats;

private:
    // Static because it runs while the base is being initialised, before the fixture's own members
    // exist.
    static Devices WithRecorder(std::vector<Beat>& beats) {
        Devices devices;
        devices.audio = std::make_unique<BeatRecorder>(beats);
        return devices;
    }
};

TEST_F(HeartTest, BeatsInPairsFasterAndLouderWithDanger) {
    // The split is the part of a cycle between the first and second sound: 0.7179487 * 0.78 = 0.56
    // seconds at no danger. The values at 0.5 lie halfway between those at 0 and 1.
    const struct {
        float danger;
        double cycle;
        double split;
        float volume;
    } cases[]{
        {0, 0.78, 0.7179487, 0.8F},
        {1, 0.4, 0.75, 1},
        {0.5F, 0.59, 0.73397435, 0.9F},
    };
    for (const auto& [danger, cycle, split, volume] : cases) {
        SCOPED_TRACE(danger);
        beats.clear();
        StartHeart(danger);
        const double awake = Time::Now();
        // Two cycles hold four beats and the fifth opens the third cycle; the extra 0.05 seconds
        // leaves room for it.
        RunSeconds(2 * cycle + 0.05);

        ASSERT_GE(beats.size(), 5U);
        EXPECT_EQ(beats[0].clip, "sounds/heartbeat_first.ogg");
        EXPECT_NEAR(beats[0].time - awake, 0, 2 * clock.frameTime)
            << "the first beat comes as the creature wakes";
        for (std::size_t beat = 0; beat < 5; ++beat) {
            const bool first = beat % 2 == 0;
            EXPECT_EQ(beats[beat].clip,
                      first ? "sounds/heartbeat_first.ogg" : "sounds/heartbeat_second.ogg");
            EXPECT_FLOAT_EQ(beats[beat].volume, volume);
            // The integer division counts whole cycles. Beat 3 at no danger is 1 + 0.7179487
            // cycles, or 1.34 seconds, after beat 0.
            const double cycles = static_cast<double>(beat / 2) + (first ? 0 : split);
            EXPECT_NEAR(beats[beat].time - beats[0].time, cycles * cycle, 1.5 * clock.frameTime);
        }
    }
}

TEST_F(HeartTest, ThePulseIsFullAtEachBeatAndGoneAfterAFewFrames) {
    const Beating& beating = StartHeart(0);
    RunSeconds(1.6);
    std::optional<double> lastBeat;
    int pulsesAtBeats = 0;
    int silentFrames = 0;
    for (const auto& [time, pulse] : beating.pulses) {
        // The pulse is exactly 1 only on the frame of a beat. From there it falls evenly to 0 in
        // 0.15 seconds, so 0.06 seconds later it is 0.6.
        if (pulse == 1) {
            lastBeat = time;
            ++pulsesAtBeats;
        }
        ASSERT_TRUE(lastBeat) << "the first frame beats";
        EXPECT_NEAR(pulse, std::max(0.0, 1 - (time - *lastBeat) / 0.15), 1e-3);
        silentFrames += pulse == 0 ? 1 : 0;
    }
    EXPECT_EQ(pulsesAtBeats, beats.size());
    EXPECT_GT(silentFrames, 0);
}

} // namespace
} // namespace fangrove
