/*
 * Checks the order of steps in a frame, scene loading, object lifetime, routines, time, input and
 * audio timing. Probe components write their steps into one list owned by the fixture, and Frame
 * runs a frame and takes that list away. A fake clock and window, set by the tests, replace the
 * real ones, so time and input are exact.
 */
#include "platform/audio/audio_source.h"
#include "support/near.h"
#include "support/test_runtime.h"

namespace fangrove {
namespace {

using namespace testing;

/// Writes down each step that it is given, and runs a hook in it.
class Probe : public Component {
public:
    explicit Probe(std::vector<std::string>& steps) : steps(steps) {}

    std::map<std::string, std::function<void()>> hooks;

private:
    void Note(const std::string& step) {
        // Written down before the hook runs, so a step whose hook throws still appears in the
        // list.
        steps.push_back(Name() + "." + step);
        if (hooks.contains(step))
            hooks[step]();
    }

    void OnCreate() override { Note("create"); }
    void Start() override { Note("start"); }
    void Update() override { Note("update"); }
    void LateUpdate() override { Note("late"); }
    void OnGUI() override { Note("gui"); }

    // Belongs to the fixture, whose members are destroyed before its TestRuntime base, so a probe
    // must not write here while it is being destroyed.
    std::vector<std::string>& steps;
};

class FrameTest : public Test, public TestRuntime {
protected:
    Probe& Add(std::string name) { return Scene::AddObject(std::move(name)).Add<Probe>(steps); }

    std::vector<std::string> Frame() {
        RunFrames();
        // Emptying the list makes each call return the steps since the last one, including those
        // noted between frames.
        return std::exchange(steps, {});
    }

    std::vector<std::string> steps;
};

TEST_F(FrameTest, CreatesAllThenStartsAllThenUpdatesAndGoesOnPastAFailure) {
    Build([this] {
        Add("a").hooks["update"] = [] { throw std::runtime_error("oops"); };
        Add("b");
    });
    EXPECT_THAT(Frame(), ElementsAre("a.create", "b.create", "a.start", "b.start", "a.update",
                                     "b.update", "a.late", "b.late", "a.gui", "b.gui"));
    // The failed update costs component a nothing else: it still gets its late and GUI steps, and
    // b is not held up.
    EXPECT_THAT(log.errors, ElementsAre("a: oops"));
}

TEST_F(FrameTest, ARepeatedLoadHappensOnceAndSparesKeptObjects) {
    int builds = 0;
    Scene::Register("Next", [&] { ++builds; });
    Handle<Probe> leaving;
    Build([&] {
        leaving = Add("leaving");
        leaving->hooks["update"] = [] { Scene::Load("Next"); };
        Add("kept").Object().KeepAcrossScenes();
    });
    Frame();
    EXPECT_FALSE(leaving);
    // A handle to a destroyed object tests false, and using it throws instead of reaching freed
    // memory.
    EXPECT_THROW(leaving->Name(), std::logic_error);
    // The kept probe goes on without a second create or start.
    EXPECT_THAT(Frame(), ElementsAre("kept.update", "kept.late", "kept.gui"));
    EXPECT_EQ(builds, 1);
}

TEST_F(FrameTest, ADisabledComponentStartsWhenFirstEnabledAndOnlyThen) {
    Probe& probe = Add("a");
    probe.SetEnabled(false);
    // Creation does not wait for the component to be enabled; only the start does.
    EXPECT_THAT(Frame(), ElementsAre("a.create"));
    probe.SetEnabled(true);
    EXPECT_THAT(Frame(), Contains("a.start"));
    probe.Object().SetActive(false);
    EXPECT_THAT(Frame(), IsEmpty());
    probe.Object().SetActive(true);
    EXPECT_THAT(Frame(), ElementsAre("a.update", "a.late", "a.gui"));
}

TEST_F(FrameTest, ATemplateIsCreatedAtOnceAndMayDestroyItselfUnstarted) {
    Add("waiting");
    const Handle<Probe> made = Scene::Instantiate([this]() -> Probe& {
        Probe& probe = Add("made");
        // Destroys the object in the middle of its own creation. It stays valid until the next
        // frame, so the handle still holds just after Instantiate, but it is never started.
        probe.hooks["create"] = [&probe] { probe.Object().Destroy(); };
        return probe;
    });
    // "waiting" was added earlier but is created with the next frame, so it is not in the list
    // yet.
    EXPECT_THAT(std::exchange(steps, {}), ElementsAre("made.create"));
    EXPECT_TRUE(made);
    EXPECT_THAT(Frame(), Not(Contains(StartsWith("made"))));
    EXPECT_FALSE(made);
}

TEST_F(FrameTest, ActivityIsNotInheritedAndReparentingKeepsTheWorldPlacement) {
    SceneObject& parent = Scene::AddObject("parent");
    parent.SetLocal({{1, 2, 3}, FromEuler({0, 90, 0}), Vec3(2)});
    parent.SetActive(false);
    SceneObject& child = Add("child").Object();
    child.SetPosition({5, 0, 0});
    child.SetParent(&parent);
    EXPECT_THAT(Frame(), Contains("child.update"));
    EXPECT_THAT(child.Position(), IsNear({5, 0, 0}));
    EXPECT_THAT(child.Forward(), IsNear(forwardAxis));
    // The parent's scale of 2 is undone by a local scale of 0.5, which leaves the child's size in
    // the world unchanged.
    EXPECT_THAT(child.LocalScale(), IsNear(Vec3(0.5F)));
    // Raising the parent from y = 2 to 3 lifts the child from 0 to 1.
    parent.SetLocalPosition({1, 3, 3});
    EXPECT_THAT(child.Position(), IsNear({5, 1, 0}));
}

Routine Count(int* steps) {
    ++*steps;
    co_await NextFrame();
    ++*steps;
    co_await WaitSeconds(1);
    ++*steps;
    co_await NextFrame();
    ++*steps;
}

TEST_F(FrameTest, ARoutineStepsOnceAFrameAndEndsWithItsOwner) {
    int count = 0;
    Probe& probe = Add("a");
    probe.hooks["start"] = [&] { probe.StartRoutine(Count(&count)); };
    RunFrames();
    // Starting a routine runs it at once to its first co_await, so the first step falls in the
    // starting frame.
    EXPECT_EQ(count, 1);
    RunSeconds(0.9);
    EXPECT_EQ(count, 2);
    // Destroys the owner in the frame that brings the third step; the routine then waits for a
    // next frame that must not resume it, so the count stays at 3.
    probe.hooks["late"] = [&] {
        if (count == 3)
            probe.Destroy();
    };
    RunSeconds(1);
    EXPECT_EQ(count, 3);
}

TEST_F(FrameTest, FrameTimeIsPositiveAndBoundedAndStopsWhileMinimised) {
    clock.frameTime = 0;
    RunFrames();
    EXPECT_GT(Time::Delta(), 0);
    clock.frameTime = 5;
    RunFrames();
    // A lap of 5 seconds is cut to 0.1, so a long stall cannot turn into one huge step.
    EXPECT_FLOAT_EQ(Time::Delta(), 0.1F);
    const double before = Time::Now();
    window.minimised = true;
    RunFrames(3);
    EXPECT_EQ(Time::Now(), before);
}

TEST(Frame, ALoadTakesNoFrameTime) {
    struct ManualClock : Clock {
        double elapsed = 0;
        // Hands over the time that has gathered and sets up 0.01 for the next lap. Opening the
        // scene has to use up the 3 seconds, or the first frame would show the capped 0.1.
        double Lap() override { return std::exchange(elapsed, 0.01); }
    };
    auto owned = std::make_unique<ManualClock>();
    ManualClock& clock = *owned;
    Runtime runtime({.clock = std::move(owned)});
    Scene::Register("Slow", [&] { clock.elapsed = 3; });
    runtime.Open("Slow");
    runtime.RunFrame();
    EXPECT_FLOAT_EQ(Time::Delta(), 0.01F);
}

TEST_F(FrameTest, TapsAndLiftsShorterThanAFrameAreEachSeenForOne) {
    const Vec2 point(100, 40);
    // All five events arrive before the first frame but are dealt out one a frame: down, lift,
    // down, Escape down, then the loss of focus releases everything. That gives "D-DD--".
    window.events = {PointerChanged{point, true}, PointerChanged{point, false},
                     PointerChanged{point, true}, KeyChanged{Key::Escape, true}, FocusLost{}};
    std::string seen;
    for (int frame = 0; frame < 6; ++frame) {
        RunFrames();
        seen += !Input::AnyHeld() ? '-' : Input::AnyWentDown() ? 'D' : 'h';
    }
    EXPECT_EQ(seen, "D-DD--");
    // Window rows count downwards and screen points upwards: 640 - 40 = 600.
    EXPECT_EQ(Input::PointerPosition(), Vec2(100, 600));

    window.events = {KeyChanged{Key::F12, true}};
    RunFrames();
    EXPECT_TRUE(Input::KeyWentDown(Key::F12) && !Input::AnyHeld() && !Input::AnyWentDown());
}

TEST_F(FrameTest, AResizedWindowLetterboxesUntilTheNextScene) {
    window.size = {2000, 320};
    // The 960x640 picture is halved to 480x320 to fit, leaving (2000 - 480) / 2 = 760 at each
    // side. The pointer is 120 into it, so x = 120 / 0.5 = 240 and y = 640 - 80 / 0.5 = 480.
    window.events = {PointerMoved{{760 + 120, 80}}};
    RunFrames();
    EXPECT_EQ(Screen::Size(), Vec2(960, 640));
    EXPECT_EQ(Input::PointerPosition(), Vec2(240, 480));
    Build([] {});
    EXPECT_EQ(Screen::Size(), Vec2(2000, 320));
}

TEST_F(FrameTest, SourcesKeepTimeWithNoAudioDevice) {
    const AudioClipPtr clip = Assets::LoadAudioClip("sounds/purchase");
    auto& once = Scene::AddObject("once").Add<AudioSource>(clip);
    auto& loop = Scene::AddObject("loop").Add<AudioSource>(clip, true);
    // The delay is counted in samples, so this waits one second: the clip still counts as playing
    // at its length plus 0.9 and has ended at plus 1.1.
    once.Play(AudioSource::sampleRate);
    RunSeconds(clip->Length() + 0.9);
    EXPECT_TRUE(once.IsPlaying());
    RunSeconds(0.2);
    EXPECT_FALSE(once.IsPlaying());
    EXPECT_TRUE(loop.IsPlaying());
    // The looping source was never told to play; being enabled is enough to start it, and also to
    // start it again.
    loop.SetEnabled(false);
    EXPECT_FALSE(loop.IsPlaying());
    loop.SetEnabled(true);
    EXPECT_TRUE(loop.IsPlaying());
}

} // namespace
} // namespace fangrove
