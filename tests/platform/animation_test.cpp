/*
 * Plays short clips that slide a node along x and reads the resulting positions. The clock
 * advances 0.05 seconds a frame, so the expected values can be worked out by hand. A test adds
 * states, starts them with Play or CrossFade, runs frames and then looks at the nodes and the
 * states.
 */
#include "platform/animation/animation.h"
#include "support/clips.h"
#include "support/near.h"
#include "support/test_runtime.h"

namespace fangrove {
namespace {

class AnimationTest : public testing::Test, public TestRuntime {
protected:
    AnimationTest() { clock.frameTime = 0.05; }

    AnimationState& Add(std::shared_ptr<AnimationClip> clip, WrapMode wrapMode, int layer = 0) {
        AnimationState& state = animation.AddClip(std::move(clip));
        state.wrapMode = wrapMode;
        state.layer = layer;
        return state;
    }

    static float X(const SceneObject& node) { return node.LocalPosition().x; }

    SceneObject& first = Scene::AddObject("first");
    SceneObject& second = Scene::AddObject("second");
    // Declared after both nodes because it is built from them. A clip's last argument picks the
    // node that it moves: 1 means second.
    Animation& animation = first.Add<Animation>(std::vector{&first, &second});
};

TEST_F(AnimationTest, TimeRunsOnAndOnlyTheSamplingWraps) {
    struct Case {
        WrapMode mode;
        float speed;
        float x;
    };
    AnimationState& state = Add(SlideClip("slide", 2, 0, 10), WrapMode::Loop);
    // At a normalized speed of 1.25, one second ends at 1.25 lengths: clamped that is x = 10,
    // looped 0.25 or 2.5, and bounced back 0.75 or 7.5. Backwards, -1.25 wraps to 0.75. The
    // state's own time keeps the unwrapped value.
    for (const auto& [mode, speed, x] :
         {Case{WrapMode::ClampForever, 1.25F, 10}, Case{WrapMode::Loop, 1.25F, 2.5F},
          Case{WrapMode::Loop, -1.25F, 7.5F}, Case{WrapMode::PingPong, 1.25F, 7.5F}}) {
        state.wrapMode = mode;
        state.time = 0;
        state.SetNormalizedSpeed(speed);
        animation.Play("slide");
        RunSeconds(1);
        EXPECT_TRUE(state.enabled);
        EXPECT_NEAR(state.NormalizedTime(), speed, 1e-4);
        EXPECT_NEAR(X(first), x, 1e-3);
    }
}

TEST_F(AnimationTest, AClipPlayedOnceStopsInItsLastPose) {
    // At 0.05 a frame the time steps from 0.10 to 0.15 and never lands on 0.12, yet the end pose
    // must be reached exactly.
    Add(SlideClip("slide", 0.12F, 0, 10), WrapMode::Once);
    animation.Play("slide");
    RunSeconds(1);
    EXPECT_FALSE(animation.IsPlaying());
    EXPECT_FLOAT_EQ(X(first), 10);
}

TEST_F(AnimationTest, ACrossFadeEndsAndRewindsOnlyItsOwnLayer) {
    AnimationState& old = Add(SlideClip("old", 1, 0, 0), WrapMode::ClampForever, 1);
    AnimationState& next = Add(SlideClip("next", 1, 9, 9), WrapMode::ClampForever, 1);
    const AnimationState& below = Add(SlideClip("below", 1, 4, 4, 1), WrapMode::Loop);
    animation.Play("below");
    animation.Play("old");
    RunSeconds(0.5);
    animation.CrossFade("next");
    RunFrames();
    // One frame into the fade, x is a third of the way from 0 to 9.
    EXPECT_NEAR(X(first), 3, 1e-3);
    RunFrames(3);
    EXPECT_TRUE(!old.enabled && old.weight == 0 && old.time == 0);
    EXPECT_TRUE(below.enabled);
    EXPECT_FLOAT_EQ(X(second), 4);

    animation.CrossFade("next");
    EXPECT_GT(next.time, 0) << "a clip still running goes on";
    // Takes next past its length of one second, so the following fade has to start it from zero.
    RunSeconds(1);
    animation.CrossFade("next");
    EXPECT_EQ(next.time, 0) << "a clip that has run out restarts";
}

TEST_F(AnimationTest, HigherLayersOverrideAndAdditiveStatesAdd) {
    Add(SlideClip("low", 1, 1, 1), WrapMode::Loop);
    AnimationState& high = Add(SlideClip("high", 1, 5, 5), WrapMode::Loop, 1);
    // An additive clip adds its change since its own start: 102 - 100 = 2 on top of 5 gives 7, and
    // "alone" gives 8 - 7 = 1 on a node with nothing beneath.
    Add(SlideClip("add", 0.1F, 100, 102), WrapMode::ClampForever, 2).blendMode =
        BlendMode::Additive;
    Add(SlideClip("alone", 0.1F, 7, 8, 1), WrapMode::ClampForever, 3).blendMode =
        BlendMode::Additive;
    for (const char* name : {"low", "high", "add", "alone"})
        animation.Play(name);
    RunSeconds(1);
    EXPECT_FLOAT_EQ(X(first), 7);
    EXPECT_FLOAT_EQ(X(second), 1) << "it must not pile up from frame to frame";
    // The layer below now shows through: 0.25 * 5 + 0.75 * 1 = 2, and the additive 2 makes 4.
    high.weight = 0.25F;
    RunFrames();
    EXPECT_FLOAT_EQ(X(first), 4);
}

} // namespace
} // namespace fangrove
