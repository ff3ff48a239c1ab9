/*
 * Exercises the paths and their walkers, the tools that bake, sample and reshade scenes, and the
 * prototype spiders. Tests build small scenes with exact positions, run frames so that the
 * components do their work, and then read back positions, children, materials or the log. Paths
 * get a disabled snake, because enabling it is how a walker shows that it has arrived.
 */
#include "gameplay/paths/line_path_walker.h"
#include "gameplay/prototypes/animation_walker.h"
#include "gameplay/prototypes/spider_anim_test.h"
#include "gameplay/prototypes/spider_control_old.h"
#include "gameplay/scene_tools/curve_sampler.h"
#include "gameplay/scene_tools/material_modifier.h"
#include "gameplay/scene_tools/snake_baker.h"
#include "gameplay/trail_fixture.h"

namespace fangrove {
namespace {

using namespace testing;

class SceneToolsTest : public TrailFixture {
protected:
    LineSnakePath& AddPath(std::initializer_list<Vec3> points) {
        auto& path = Scene::AddObject("Path").Add<LineSnakePath>();
        // Points at the handle to fill next: first the path's own, then the next handle of the
        // node just added. The last node's handle stays unset, which ends the chain, and the first
        // node needs no special case.
        Handle<PathControl>* link = &path.firstNode;
        for (const Vec3 point : points) {
            *link = Scene::AddObject("Node", point).Add<PathControl>();
            link = &(*link)->next;
        }
        path.snake = AddSnake();
        path.snake->SetEnabled(false);
        return path;
    }

    /// An object that its default clip slides from 0 to 8 along x in a second.
    static SceneObject& AddSlider(const std::string& clip) {
        SceneObject& object = Scene::AddObject("Slider");
        // The animation is given the object itself as its target, so playing the clip moves the
        // object.
        auto& animation = object.Add<Animation>(std::vector{&object});
        animation.AddClip(SlideClip(clip, 1, 0, 8));
        animation.SetDefaultClip(clip);
        return object;
    }
};

TEST_F(SceneToolsTest, ALinePathIsSmoothAndRecomputedOnlyOnAChange) {
    LinePath& path = AddPath({{0, 0, 0}, {4, 0, 0}, {4, 0, 4}});
    // The first node faces 350 degrees and the others 0. The short way between them is 10 degrees,
    // which keeps forward z above 0.98, while the long way would turn through facing backwards.
    path.firstNode->Object().SetRotation(FromEuler({0, 350, 0}));
    RunFrames();
    path.Compute();
    EXPECT_EQ(log.Count("Recomputing LinePath"), 1);
    // Both tangents at the middle node follow the line between its neighbours, (4, 0, 4), at a
    // quarter of its length. They are exactly opposite, so the curve passes through the corner
    // without a kink.
    EXPECT_THAT(path.GetCurves().at(0).c2.posTang, IsNear({-1, 0, -1}));
    EXPECT_THAT(path.GetCurves().at(1).c1.posTang, IsNear({1, 0, 1}));
    EXPECT_NEAR(path.GetTotalLength(), 8.3, 0.2);
    for (const auto& node : path.GetLineNodes())
        EXPECT_GT((node.rotation * forwardAxis).z, 0.9F) << "it turns the short way";
    // A new sample count is a change too, so Compute() works again. Two curves of 5 samples and
    // one closing node make 11.
    path.samplesPerCurve = 5;
    path.Compute();
    EXPECT_THAT(path.GetLineNodes(), SizeIs(11));
}

TEST_F(SceneToolsTest, AShortOrEndlessChainIsAnErrorAndLeadsNowhere) {
    LineSnakePath& endless = AddPath({{0, 0, 0}, {1, 0, 0}});
    // Links the second node back to the first, so following the chain would never reach an unset
    // handle. The error must be logged once only, although the walker runs for a second.
    endless.firstNode->next->next = endless.firstNode;
    AddPath({{0, 0, 0}});
    Scene::AddObject("Walker").Add<LinePathWalker>().paths = {endless};
    RunSeconds(1);
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("never ends"), HasSubstr("fewer than two")));
}

TEST_F(SceneToolsTest, TheLineWalkerStopsAtEachEndAndEnablesItsCreature) {
    using Mode = LinePathWalker::Mode;
    // The same path takes 2 seconds as a curve and 2 * 10 / 12, about 1.67 seconds, as a line.
    for (const auto& [mode, seconds] : {std::pair{Mode::Curve, 2.0}, {Mode::Line, 2.0 * 10 / 12}}) {
        auto& feet = Scene::AddObject("Walker").Add<LinePathWalker>();
        feet.walkMode = mode;
        feet.paths = {AddPath({{0, 0, 0}, {2, 0, 0}}), AddPath({{2, 0, 0}, {2, 1, 0}})};
        const double start = Time::Now();
        ASSERT_TRUE(RunUntil([&] { return feet.paths[0]->snake->IsEnabled(); }));
        EXPECT_NEAR(Time::Now() - start, seconds, 0.04);
        // The extra second shows that the walker waits at the end until ContinuePath() sends it
        // along the second path.
        RunSeconds(1);
        EXPECT_THAT(feet.Object().Position(), IsNear({2, 0, 0}));
        feet.ContinuePath();
        RunSeconds(2);
        EXPECT_THAT(feet.Object().Position(), IsNear({2, 1, 0}));
        EXPECT_FALSE(feet.HasMorePaths());
    }
}

TEST_F(SceneToolsTest, TheBakerPlacesAnEventAtEachMarker) {
    auto& baker = Scene::AddObject("Baker").Add<SnakeBaker>();
    baker.src = Scene::AddObject("Markers");
    baker.prefix = "At";
    baker.childprefix = "Pose";
    baker.eventTemplate = []() -> SceneObject& {
        return Scene::AddObject("Event").Add<SnakeEvent>().Object();
    };
    // Frame 1 is location 0 and frame 500 is location 1, so 250 gives 249 / 499. The event stands
    // at the pose child, (1, 0, 0) + (0, 2, 0).
    baker.src->AddChild("At250", {1, 0, 0}).AddChild("Pose1", {0, 2, 0});
    // The prefix alone earns a marker its event; an unreadable number only adds a warning. "Rock"
    // lacks the prefix and is passed over.
    baker.src->AddChild("AtX").AddChild("Pose2");
    baker.src->AddChild("Rock");
    RunFrames();
    ASSERT_THAT(baker.Object().Children(), SizeIs(2));
    const SceneObject& event = *baker.Object().FindChild("At250");
    EXPECT_FLOAT_EQ(event.Get<SnakeEvent>().location, 249.0F / 499);
    EXPECT_THAT(event.Position(), IsNear({1, 2, 0}));
    EXPECT_THAT(log.warnings, ElementsAre("Could not parse frame number from: X"));
}

TEST_F(SceneToolsTest, TheSamplerLeavesNumberedNodesAlongTheClip) {
    auto& sampler = AddSlider("Walk").Add<CurveSampler>();
    // Four samples of a slide from 0 to 8 fall at 0, 2, 4 and 6, so the end of the clip is not
    // sampled. Node names count from 0.
    sampler.maxSamples = 4;
    sampler.sampler = sampler.Object();
    sampler.nodeRoot = Scene::AddObject("Nodes");
    sampler.nodeTemplate = []() -> SceneObject& { return Scene::AddObject("Node"); };
    RunFrames(10);
    ASSERT_THAT(sampler.nodeRoot->Children(), SizeIs(4));
    EXPECT_EQ(sampler.nodeRoot->Children()[3]->name, "node003Of4");
    EXPECT_THAT(sampler.nodeRoot->Children()[3]->Position(), IsNear({6, 0, 0}));
}

TEST_F(SceneToolsTest, TheModifierReshadesOnlyActiveRenderers) {
    SceneObject& root = Scene::AddObject("Root");
    // Both renderers start with one material. The modifier has to give the shown one another
    // material, since changing the shared one would reshade the hidden one as well.
    const auto shared = Material::Create(Shader::Baked);
    const auto& shown = root.AddChild("Shown").Add<Renderer>(shared);
    const auto& hidden = root.AddChild("Hidden").Add<Renderer>(shared);
    hidden.Object().SetActive(false);
    root.Add<MaterialModifier>().reference = Material::Create(Shader::Glow);
    RunFrames();
    EXPECT_EQ(shown.SharedMaterial()->shader, Shader::Glow);
    EXPECT_EQ(hidden.SharedMaterial()->shader, Shader::Baked);
}

TEST_F(SceneToolsTest, TheAnimationWalkerRidesItsPathToTheCreature) {
    auto& path = AddSlider("Ride").Add<AniSnakePath>();
    // Half speed stretches the one-second clip to two, so the creature is still disabled at 1.9
    // seconds and enabled by 2.1.
    path.speed = 0.5F;
    path.snake = AddSnake();
    path.snake->SetEnabled(false);
    auto& feet = Scene::AddObject("Walker").Add<AnimationWalker>();
    feet.paths = {path};
    RunSeconds(1.9);
    EXPECT_FALSE(path.snake->IsEnabled());
    RunSeconds(0.2);
    EXPECT_TRUE(path.snake->IsEnabled());
    EXPECT_THAT(feet.Object().Position(), IsNear({8, 0, 0}));
    feet.ContinuePath();
    RunFrames();
    EXPECT_THAT(log.errors, IsEmpty()) << "past its last path it stays where it is";
}

TEST_F(SceneToolsTest, TheOldSpiderWandersWithoutJumpingAndTheTestClipLoops) {
    auto& spider = Scene::AddObject("Spider").Add<SpiderControlOld>();
    spider.speed = 0.5F;
    spider.smooth = true;
    const auto& looping = AddSlider("Take 001").Add<SpiderAnimTest>();
    float travelled = 0;
    for (int frame = 0; frame < 600; ++frame) {
        const Vec3 before = spider.Object().Position();
        RunFrames();
        const float step = glm::distance(before, spider.Object().Position());
        // Bounds the move of each single frame, so a jump fails even if the spider ends up in a
        // believable place. The total below proves that it did not simply stand still.
        ASSERT_LT(step, 0.1F);
        travelled += step;
    }
    EXPECT_GT(travelled, 1);
    EXPECT_TRUE(looping.Object().Get<Animation>().IsPlaying());
}

} // namespace
} // namespace fangrove
