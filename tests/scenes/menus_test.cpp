/*
 * Plays the real menus frame by frame on a simulated clock, clicking, dragging and waiting, and
 * then checks which scene is open and what is on the screen. Tests of MenuTest run once for each
 * drawing path; the two suites derived from it look at one path alone, reading the quads of the
 * GUI pass or the bounds of the mesh buttons. Saved values go in before the scene that reads them
 * is opened. Most steps settle before checking, and those that look into a fade run a few frames
 * or a fraction of a second instead.
 */
#include "game/rez.h"
#include "game/services/device_features.h"
#include "gui/mesh_button.h"
#include "gui/text_renderer.h"
#include "scenes/button_layout.h"
#include "scenes/menu_fixture.h"
#include "scenes/menus/loading_scenes.h"
#include "screens/main_menu/main_menu.h"
#include "screens/main_menu/menu_back_loop.h"
#include "screens/map/level_preview.h"
#include "screens/map/level_selector.h"
#include "screens/slideshow/slideshow.h"
#include "screens/start/start_scene.h"
#include "screens/stats/stats_menu.h"
#include "support/near.h"
#include "support/restore.h"

#include <fmt/core.h>

#include <array>

namespace fangrove {
namespace {

using testing::IsSupersetOf;

// Helpers for finding a control anew in the open scene and touching it. Objects go with their
// scene, so a reference from Find must not be used once another scene has opened.
class MenuTest : public MenuFixture {
public:
    // A point towards the right edge, where a tap turns to the next slide, and below it one
    // towards the left edge, for the slide before.
    const Vec2 forward{700, 300};
    const Vec2 backward{100, 300};

    void Choose(MainMenu::Choice choice) { Click(Find<MainMenu>().ButtonFor(choice)); }

    void Tap(Vec2 point) {
        Click(point);
        RunSeconds(0.6);
    }

    // Needs to start at the first slide: all taps but the last turn a page, and the last one
    // leaves the slideshow. The count is read once, as the slideshow may be gone after that last
    // tap.
    void PageThrough() {
        for (int left = Find<Slideshow>().numberOfPictures; left > 0; --left)
            Tap(forward);
    }

    // Moves by a signed share of the screen's width, negative to the left and so towards later
    // slides: -0.1 on a screen 960 wide is 96 pixels. The pointer rests for `seconds` and then
    // jumps in one step, so the time decides whether the drag is quick or slow.
    void Drag(float screens, double seconds) {
        Press(forward);
        RunSeconds(seconds);
        Press(forward + Vec2(screens * Screen::Width(), 0));
        Release();
        Settle();
    }

    /// Every mesh button on the screen must cover exactly one of the hit rectangles.
    static void ExpectButtonsOnTheirRectangles(const MenuScreen& screen, std::size_t expected) {
        const auto near = [](Vec2 a, Vec2 b) { return glm::distance(a, b) < 1.5F; };
        // Screen points count y upwards from the bottom and GUI rectangles downwards from the top,
        // so y is flipped: 600 on a screen 640 high becomes 40.
        const auto toGui = [](Vec3 point) {
            const Vec2 pixel = Camera::Main().WorldToScreenPoint(point);
            return Vec2(pixel.x, Screen::Height() - pixel.y);
        };
        // Counts matching pairs over the whole scene. A mesh button that lies on none of this
        // screen's rectangles adds nothing, so `expected` has to be the exact number of those that
        // should match.
        std::size_t matched = 0;
        for (const MeshButton* mesh : Scene::FindAll<MeshButton>()) {
            const Bounds bounds = mesh->Object().Get<Renderer>().WorldBounds();
            matched += std::ranges::count_if(screen.Buttons(), [&](const auto* button) {
                const Rect hit = button->GetRect();
                // After the flip, the lower left corner of the bounds belongs to the rectangle's x
                // and YMax, and the upper right one to XMax and y.
                return near(toGui(bounds.Min()), {hit.x, hit.YMax()}) &&
                       near(toGui(bounds.Max()), {hit.XMax(), hit.y});
            });
        }
        EXPECT_EQ(matched, expected) << Scene::Name() << " at " << Screen::Width();
    }
};

// Runs each test of the suite with false and with true, which PathName turns into the endings
// Immediate and Mesh.
INSTANTIATE_TEST_SUITE_P(, MenuTest, testing::Bool(), MenuFixture::PathName);

TEST_P(MenuTest, ANewPlayerIsLedFromTheSplashIntoNorthAmerica) {
    Open(firstSceneName);
    ASSERT_TRUE(Reaches("MainMenu", 5));
    // The 0.8 seconds for which Reaches settles are included, so the splash gave way only after
    // 4.2 on the clock.
    EXPECT_GT(Time::Now(), 5);
    // Kept across the scene changes to follow one and the same source: it plays on into the level
    // selection, is silent in the intro and no longer exists in the continent.
    const Handle<AudioSource> music = Find<MenuBackLoop>().loopSound;

    Choose(MainMenu::Play);
    ASSERT_TRUE(Reaches("Story"));
    PageThrough();
    ASSERT_TRUE(Reaches("LevelSelect"));
    EXPECT_EQ(Find<MenuBackLoop>().loopSound, music);
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_EQ(music->volume, 1);

    Click(Find<LevelSelector>().LevelButton(Game::levelIdNorthAmerica));
    ASSERT_TRUE(Reaches("Intro"));
    EXPECT_EQ(music->volume, 0);
    PageThrough();
    ASSERT_TRUE(Reaches("NorthAmerica"));
    EXPECT_FALSE(music);
    EXPECT_EQ(Game::GetInstance()->GetLevelId(), Game::levelIdNorthAmerica);

    // The old source is gone by now, so the loop is looked up again instead of through `music`.
    Game::GetInstance()->GoToLevelSelect(true);
    ASSERT_TRUE(Reaches("LevelSelect"));
    EXPECT_TRUE(Find<MenuBackLoop>().loopSound->IsPlaying());
}

TEST_P(MenuTest, AReturningPlayerSeesNeitherSplashNorSlides) {
    // All of this must be saved before Open, whose first scene decides by it how to go on.
    Persistent::SetHoldSplashScreen(0);
    Persistent::SetShownStory(1);
    Persistent::SetShownIntro(1);
    Persistent::UnlockLevel(Game::levelIdAsia);
    Open(firstSceneName);
    ASSERT_EQ(Scene::Name(), "MainMenu");
    EXPECT_EQ(TimesShown("splash"), 1) << "the menu fades in from the splash";

    Choose(MainMenu::Play);
    ASSERT_TRUE(Reaches("LevelSelect"));
    Click(Find<LevelSelector>().BackButton());
    // Reaches would settle for 0.8 seconds and so could miss a splash that wrongly shows again.
    // Two frames after the change it would still be seen.
    ASSERT_TRUE(RunUntil([] { return Scene::Name() == "MainMenu"; }));
    RunFrames(2);
    EXPECT_EQ(TimesShown("splash"), 0);
    Settle();

    Choose(MainMenu::Play);
    ASSERT_TRUE(Reaches("LevelSelect"));
    Click(Find<LevelSelector>().LevelButton(Game::levelIdAsia));
    EXPECT_TRUE(Reaches("Asia"));
}

TEST_P(MenuTest, ATouchEndsTheSplashAndEscapeQuitsTheMenu) {
    Open(firstSceneName);
    // Already cleared while the splash is up, so that the next start is not held by it.
    EXPECT_FALSE(Persistent::GetHoldSplashScreen());
    Click(forward);
    // No time is run between the click and this check, so the menu has to come from the touch and
    // not from the end of the wait.
    ASSERT_EQ(Scene::Name(), "MainMenu");
    runtime.Inject(KeyChanged{Key::Escape, true});
    RunFrames();
    EXPECT_TRUE(runtime.IsOver());
}

TEST_P(MenuTest, TheSplashWipesOnlyWhatItIsToldTo) {
    Persistent::SetMoney(40);
    Persistent::SetCreatureEncounters(8);
    // Open would run frames at once, and the flag below has to be set after the scene is built but
    // before its first frame.
    RegisterScenes(settings);
    runtime.Open(firstSceneName);
    Find<StartScene>().resetEncounters = true;
    RunFrames();
    EXPECT_EQ(Persistent::GetMoney(), 40);
    EXPECT_EQ(Persistent::GetCreatureEncounters(), 0);

    Persistent::SetCreatureEncounters(8);
    EXPECT_EQ(Game::GetInstance()->Achievements().CheckAchievements().size(), 1U);
}

TEST_P(MenuTest, TheLastClickOfAFadeWinsAndTheStoryLeadsBackToTheMenu) {
    Open("MainMenu");
    Choose(MainMenu::Play);
    // Short enough that the fade begun by Play is still under way when Story is chosen.
    RunSeconds(0.3);
    Choose(MainMenu::Story);
    ASSERT_TRUE(Reaches("Story"));
    PageThrough();
    // Chosen from the menu, the story goes on to the intro and then back to the menu, whereas Play
    // led from the story to the level selection.
    ASSERT_TRUE(Reaches("Intro"));
    PageThrough();
    EXPECT_TRUE(Reaches("MainMenu"));
    EXPECT_TRUE(Persistent::HasShownIntro());
}

TEST_P(MenuTest, TheLikeIsOfferedOnlyWithAPageAndUntilItIsTaken) {
    Open("MainMenu");
    const auto& like = Find<MainMenu>().LikeButton();
    // Runs a frame first, so that the menu takes up what was just changed, and checks each time
    // that the picture shows exactly when the button can be clicked.
    const auto offered = [&] {
        RunFrames();
        EXPECT_EQ(TimesShown("like"), like.IsEnabled() ? 1 : 0);
        return like.IsEnabled();
    };
    EXPECT_FALSE(offered());

    // The running game's own settings, changed while the menu is open; `settings` was handed over
    // when the scenes were registered.
    BuildSettings& build = Game::GetInstance()->build;
    build.likePage = "https://example.org/page";
    build.release = Release::IOS_Itunes_Pro_Chinese;
    EXPECT_FALSE(offered());
    build.release = Release::IOS_Itunes_Pro_English;
    EXPECT_TRUE(offered());

    Click(like);
    EXPECT_FALSE(offered());
    // Reports the like as done. Only then is the award due, the 100 that the offer's second line
    // promises.
    Application::SendMessage("DeviceFeatures", "LikedOnFacebook", "");
    EXPECT_FALSE(offered());
    EXPECT_EQ(Persistent::GetMoney(), 100);
}

TEST_P(MenuTest, SlidesFollowTapsSwipesAndDrags) {
    Open("Intro");
    const Slideshow& show = Find<Slideshow>();
    // There is no slide before the first, so the position stays at 0.
    Tap(backward);
    EXPECT_EQ(show.Position(), 0);
    Drag(-0.1F, 0.1);
    EXPECT_EQ(show.Position(), 1) << "a short, quick swipe turns a page";
    // 0.4 of a screen is less than half, so the show slides back to 1.
    Drag(-0.4F, 0.5);
    EXPECT_EQ(show.Position(), 1) << "a slow drag goes to the nearest";
    // From 1 the drag ends at 2.6, and the nearest slide is 3.
    Drag(-1.6F, 0.5);
    EXPECT_EQ(show.Position(), 3);
    // The movement is to the right, which as a swipe would go back to 2. As a tap it counts by its
    // place, on the forward side, and so leads to 4.
    Drag(0.04F, 0.1);
    EXPECT_EQ(show.Position(), 4) << "a small slip is still a tap";
    Drag(0.2F, 0.1);
    EXPECT_EQ(show.Position(), 3);
}

TEST_P(MenuTest, PassedSlidesAndTheLoadingMarkAreHiddenAgain) {
    Open("Story");
    // Three taps lead from the first picture to the fourth, the one with the loading mark.
    for (int page = 0; page < 3; ++page)
        Tap(forward);
    // The name fits every picture of the story, so a count of one means that those passed are
    // hidden.
    EXPECT_EQ(TimesShown("story_"), 1);
    EXPECT_EQ(TimesShown("story_4"), 1);
    EXPECT_EQ(TimesShown("loading"), 1);
    Tap(backward);
    EXPECT_EQ(TimesShown("story_4"), 0);
    EXPECT_EQ(TimesShown("loading"), 0);
}

TEST_P(MenuTest, TheCreditsEndAtATouchOrByThemselves) {
    Open("MainMenu");
    Choose(MainMenu::Credits);
    ASSERT_TRUE(Reaches("ScrollingCredits"));
    Click(forward);
    ASSERT_TRUE(Reaches("MainMenu"));

    Choose(MainMenu::Credits);
    ASSERT_TRUE(Reaches("ScrollingCredits"));
    // The two calls together bound the length of the credits: still rolling after 20 seconds, over
    // within about 30 more.
    EXPECT_FALSE(Reaches("MainMenu", 20));
    EXPECT_TRUE(Reaches("MainMenu", 30));
}

TEST_P(MenuTest, TheStatisticsShowTheSaveAndKeepToTheFirstClick) {
    Prefs::SetInt("SnakeTypeCaught[4]", 37);
    Prefs::SetInt("TreasureQuestsCompleted[6]", 3);
    Persistent::SetDisplayedRating(Game::levelIdMultilane, 7);
    Open("MainMenu");
    Choose(MainMenu::Stats);
    ASSERT_TRUE(Reaches("Stats"));
    const auto& stats = Find<StatsMenu>();
    // One portrait for each species, in either drawing path.
    EXPECT_EQ(TimesShown("pictures/portrait_"), speciesCount);
    if (settings.useMeshGUI) {
        EXPECT_EQ(stats.meshElements.snakeCounts.at(4)->Text, "37");
        EXPECT_THAT(ShownTexts(), IsSupersetOf({"Treasures found: 3", "World Tour rank: Tracker"}));
    }

    // Both clicks fall into the same fade. Unlike in the main menu, the first one decides, so the
    // way leads to the menu and not to the achievements.
    Click(stats.BackButton());
    Click(stats.AchievementsButton());
    EXPECT_TRUE(Reaches("MainMenu"));
}

TEST_P(MenuTest, TheLoadingCardWaitsForATouchAndThenGoesForGood) {
    Build([&] {
        AddController(settings);
        AddProlongedLoadingScreen(menuCanvas, Scene::AddObject("Root"), 2, settings.useMeshGUI);
    });
    const auto& card = Find<ProlongedLoadingScreen>();
    // A weak pointer, so that the test does not itself keep alive the picture whose release it
    // checks at the end.
    const std::weak_ptr<const Texture> picture = card.card.picture;
    RunSeconds(3);
    EXPECT_EQ(card.Opacity(), 1);

    Click(forward);
    RunSeconds(0.5);
    Click(forward);
    // A fade begun anew by the second touch would be back near 1 here.
    EXPECT_NEAR(card.Opacity(), 0.43, 0.03) << "a second touch does not restart the fade";
    Settle();
    EXPECT_FALSE(card.IsEnabled());
    EXPECT_EQ(TimesShown("loading_africa"), 0);
    EXPECT_TRUE(picture.expired()) << "the picture is let go, and its memory with it";
}

TEST_P(MenuTest, EveryButtonLiesOnTheScreenClearOfThoseThatShowWithIt) {
    // Set before the first Open, which registers the scenes with these settings; without them the
    // like button would be missing from the check.
    settings.build.likePage = "https://example.org/page";
    settings.build.release = Release::IOS_Itunes_Pro_English;
    const auto expectLaidOut = [](const MenuScreen& screen) {
        SCOPED_TRACE(fmt::format("{} at {}x{}", Scene::Name(), Screen::Width(), Screen::Height()));
        ExpectOnScreenAndApart(EnabledHitRectangles(screen));
        ExpectOnScreenAndApart(ShownButtonPictures());
    };
    // With the continents for sale, and then bought.
    for (const bool bought : {false, true}) {
        // Unlocking stays in the save, so the round without purchases has to come first.
        if (bought)
            for (const int levelId : Levels::AllLevelIds)
                Persistent::UnlockLevel(levelId);
        // Shapes of 3:2, 4:3 and 20:9. The frame after each change lets the new size take hold
        // before a scene is laid out for it.
        for (const PixelSize size : {PixelSize{960, 640}, {1024, 768}, {1600, 720}}) {
            window.size = size;
            RunFrames();
            Open("MainMenu");
            ASSERT_TRUE(Find<MainMenu>().LikeButton().IsEnabled());
            expectLaidOut(Find<MainMenu>());
            Open("Stats");
            expectLaidOut(Find<StatsMenu>());
            Open("LevelSelect");
            expectLaidOut(Find<LevelSelector>());
            for (const int levelId : Levels::AllLevelIds) {
                Find<LevelPreview>().Show(levelId);
                Settle();
                // Level 1 can be played without buying it; the others only in the second round.
                EXPECT_EQ(Find<LevelPreview>().PlayButton().IsEnabled(), bought || levelId == 1);
                expectLaidOut(Find<LevelPreview>());
            }
        }
    }
}

// A suite of its own, run for the immediate path alone because its checks read the quads of the
// GUI pass. The tests of MenuTest are not repeated for it.
class ImmediateMenuTest : public MenuTest {
public:
    /// The quads of the latest GUI pass that show a picture whose name contains this.
    static std::vector<GuiQuad> QuadsShowing(std::string_view picture) {
        std::vector<GuiQuad> quads;
        for (const GuiQuad& quad : Gui::Quads())
            if (quad.texture->Name().find(picture) != std::string::npos)
                quads.push_back(quad);
        return quads;
    }

    /// Each picture covers the canvas exactly, showing a part of itself as wide as the canvas.
    static void ExpectOnTheCanvas(std::initializer_list<std::string_view> pictures) {
        const Rect canvas = Rez::RectCoveringCanvas();
        for (const std::string_view picture : pictures) {
            const std::vector<GuiQuad> quads = QuadsShowing(picture);
            // A failed ASSERT leaves only this helper, not the test that called it; it keeps the
            // code below from reading a quad that is not there.
            ASSERT_THAT(quads, testing::SizeIs(1)) << picture;
            const Rect area = AreaOf(quads[0]);
            const auto near = [](Vec2 a, Vec2 b) { return glm::distance(a, b) < 0.01F; };
            EXPECT_TRUE(near({area.x, area.y}, {canvas.x, canvas.y}) &&
                        near({area.width, area.height}, {canvas.width, canvas.height}))
                << picture << " covers " << area.x << ", " << area.y << ", " << area.width << ", "
                << area.height;
            const Rect uv = quads[0].uv;
            const Texture& texture = *quads[0].texture;
            // Compares the shape of the part shown, in texels: a 1024x1024 picture with a uv of 1
            // by 0.5 shows 1024x512, a ratio of 2. A stretched picture would miss the canvas's
            // ratio.
            EXPECT_NEAR(uv.width * static_cast<float>(texture.Width()) /
                            (uv.height * static_cast<float>(texture.Height())),
                        Rez::targetRatio, 1e-3)
                << picture << " keeps its shape";
            // What is cut off is cut equally from opposite sides.
            EXPECT_TRUE(near({uv.x + uv.width / 2, uv.y + uv.height / 2}, Vec2(0.5F)))
                << picture << " shows its middle";
        }
    }

    /// The first thing drawn is black over the whole screen.
    static void ExpectBlackFirst() {
        const GuiQuad& first = Gui::Quads().front();
        EXPECT_EQ(AreaOf(first), Rez::RectCoveringEntireScreen());
        // White leaves the texture's colour as it is, so the black has to come from the texture,
        // whose pixel is read next.
        EXPECT_EQ(first.color, Color::White());
        EXPECT_EQ(first.texture->TakePixels().At(0, 0), Color32::From(Color::Black()));
    }
};
INSTANTIATE_TEST_SUITE_P(, ImmediateMenuTest, testing::Values(false), MenuFixture::PathName);

TEST_P(ImmediateMenuTest, PicturesCoverTheCanvasAndTheBarsBesideItStayBlack) {
    // At 2:1 the window is wider than the canvas, which leaves bars at its sides.
    window.size = {1280, 640};
    RunFrames();
    Open(firstSceneName);
    ExpectBlackFirst();
    ExpectOnTheCanvas({"interface/splash_"});
    Click(forward);
    RunFrames(2);
    ASSERT_EQ(Scene::Name(), "MainMenu");
    // Two frames after the change the splash is still fading out over the menu, so both are drawn.
    ExpectOnTheCanvas({"interface/menu_", "interface/splash_"});

    for (const char* scene : {"Stats", "LevelSelect", "Story", "ScrollingCredits"}) {
        SCOPED_TRACE(scene);
        Open(scene);
        // The string_view makes this a comparison of the text; two plain pointers would compare
        // addresses.
        if (scene == std::string_view("Story") || scene == std::string_view("ScrollingCredits"))
            ExpectBlackFirst();
        ExpectOnTheCanvas({Scene::Name() == "LevelSelect" ? "interface/world_map" : "backdrop"});
        if (scene == std::string_view("Story"))
            ExpectOnTheCanvas({"pictures/story_1"});
    }

    // Before the continent replaces it.
    runtime.Open(Game::GetLoadingLevelName(2));
    // Only two frames, as settling could run on into the continent.
    RunFrames(2);
    ExpectOnTheCanvas({"pictures/loading_africa"});
}

TEST_P(ImmediateMenuTest, TheTransitionDrawsBlackAndThenItsStatusOnTheCanvas) {
    RegisterScenes(settings);
    for (const PixelSize size : {PixelSize{960, 640}, {1280, 640}}) {
        SCOPED_TRACE(fmt::format("{}x{}", size.width, size.height));
        window.size = size;
        RunFrames();
        runtime.Open(Game::GetBlackSceneName());
        RunFrames(2);
        // Nothing but the black and the status may be drawn.
        ASSERT_EQ(Gui::Quads().size(), 2);
        ExpectBlackFirst();
        const GuiQuad& status = Gui::Quads()[1];
        EXPECT_EQ(status.texture->Name(), "interface/loading.png");
        EXPECT_EQ(status.color, Color::White());
        // In units of the 480x320 layout. The middle is at 185.625 + 54.28, about 239.9, and so
        // practically on the centre line at 240.
        const Rect wanted =
            Rez::RectFrom480x320Bordered(185.625F, 106.85413F, 108.5625F, 28.494434F, true, true);
        const Rect drawn = AreaOf(status);
        EXPECT_LT(glm::distance(Vec2(drawn.x, drawn.y), Vec2(wanted.x, wanted.y)), 0.01F);
        EXPECT_LT(glm::distance(Vec2(drawn.width, drawn.height), Vec2(wanted.width, wanted.height)),
                  0.01F);
    }
}

TEST_P(ImmediateMenuTest, TheCreditsAreWrittenInMediumLettersAtTheirScale) {
    Open("ScrollingCredits");
    TextRenderer& text = *Game::GetInstance()->text;
    // The test draws a letter of its own as the measure for texture and height.
    text.DrawTextLineMedium(1, 0, 0, 0.12F * Rez::BorderedScale(), "A", 0, 0);
    // A copy, because the pass is drawn afresh in the frames that follow.
    const GuiQuad medium = Gui::Quads().back();

    // Every line fits the canvas from its column's edge, and so none shrinks, to the last.
    int letters = 0;
    ASSERT_TRUE(RunUntil(
        [&] {
            for (const GuiQuad& quad : Gui::Quads()) {
                if (!quad.texture->Name().starts_with("fonts/map_"))
                    continue;
                ++letters;
                EXPECT_EQ(quad.texture, medium.texture);
                EXPECT_NEAR(AreaOf(quad).height, AreaOf(medium).height, 0.01);
            }
            // Stops at the first mismatch, which would otherwise be reported again for each letter
            // of each frame.
            return HasFailure() || Find<MenuScreen>().IsFadingOut();
        },
        60));
    // Without any letters the loop above would have checked nothing and still passed.
    EXPECT_GT(letters, 0);
}

TEST_P(ImmediateMenuTest, TheLikeOfferIsLaidOutFromItsTwoLines) {
    // The flag is static and outlives the scenes, so it is put back when the test ends.
    Restore attempting(DeviceFeatures::attemptingLike);
    for (const PixelSize size : {PixelSize{960, 640}, {1280, 640}}) {
        SCOPED_TRACE(size.width);
        window.size = size;
        RunFrames();
        Open("MainMenu");
        Game::GetInstance()->build.likePage = "https://example.org/page";
        DeviceFeatures::attemptingLike = false;
        RunFrames();

        TextRenderer& text = *Game::GetInstance()->text;
        const Color base = text.baseColor;
        const float s = Rez::BorderedScale();
        const Rect offer = Rez::RectFrom480x320Bordered(164, 232, 156, 32, true, true);
        // The offer's own middle line: 164 + 76 = 240 and 232 + 16 = 248 in the layout.
        const Vec2 anchor(offer.x + 76 * s, offer.y + 16 * s);
        Rect like;
        Rect award;
        // Drawing also yields the line's rectangle, from which the second line and both pictures
        // are placed below.
        EXPECT_TRUE(PassDrewAsWell([&] {
            like = text.DrawTextLineSmall(base, anchor.x + 12 * s, anchor.y, 0.098F * s,
                                          "Like on Facebook", 0.5F, 1.1F);
        }));
        EXPECT_TRUE(PassDrewAsWell([&] {
            award = text.DrawTextLineSmall(base, like.Center().x, anchor.y, 0.098F * s,
                                           "and get 100", 0.5F, 0);
        }));
        // Halfway between the top of the first line and the bottom of the second.
        const float middle = (like.y + award.YMax()) / 2;
        // A square of 24 units, 4 to the left of the first line. With s at 2 it is 48 pixels wide
        // and ends 8 pixels before the text.
        EXPECT_THAT(PicturesDrawn("interface/like"),
                    testing::ElementsAre(IsNearRect(
                        Rect{like.x - 4 * s - 24 * s, middle - 12 * s, 24 * s, 24 * s})));
        // A square of 12 units, one to the right of the award and half a unit below its middle.
        EXPECT_THAT(PicturesDrawn("interface/coin"),
                    testing::ElementsAre(IsNearRect(Rect{
                        award.XMax() + s, award.Center().y - 6 * s + 0.5F * s, 12 * s, 12 * s})));

        // While the attempt lasts, a single centred line is expected.
        DeviceFeatures::attemptingLike = true;
        RunFrames();
        const Vec2 center = Rez::Vector2From480x320(240, 232, true, true, true);
        EXPECT_TRUE(PassDrewAsWell([&] {
            text.DrawTextLineSmall(base, center.x, center.y, 0.098F * s,
                                   "Attempting to Like on Facebook...", 0.5F, 0.5F);
        }));
    }
}

TEST_P(ImmediateMenuTest, EachCountEndsUnderTheMiddleOfItsPortrait) {
    // The creature type whose portrait is in each cell of the grid, row by row.
    constexpr std::array typeOrder{0, 2, 4, 6, 8, 1, 3, 5, 7, 9, 10, 11, 12, 13, 14};
    // The squares give every type a different count, with one to five digits, so a count under the
    // wrong portrait is noticed: type 5 has 25 * 61 = 1525, type 14 has 11956.
    for (int typeId = 0; typeId < speciesCount; ++typeId)
        Prefs::SetInt(fmt::format("SnakeTypeCaught[{}]", typeId), typeId * typeId * 61);
    for (const PixelSize size : {PixelSize{960, 640}, {1280, 640}}) {
        SCOPED_TRACE(size.width);
        window.size = size;
        RunFrames();
        Open("Stats");

        TextRenderer& text = *Game::GetInstance()->text;
        const float s = Rez::BorderedScale();
        for (int cell = 0; cell < speciesCount; ++cell) {
            // Five columns, 72 units apart. Cell 7 is column 2 of row 1: x is -36 + 244 = 208 and
            // y is 72 + 16 = 88, so its count is placed at 240, 149.
            const float x = static_cast<float>(cell % 5 - 2.5) * 72 + 240 + 4;
            const float y = static_cast<float>(72 * (cell / 5) + 16);
            const Rect below = Rez::RectFrom480x320Bordered(x + 32, y + 61, 64, 64, true, true);
            // The table has 15 entries, and at() throws if there are more species than that. Cell
            // 7 holds type 5.
            const int typeId = typeOrder.at(cell);
            EXPECT_TRUE(PassDrewAsWell([&] {
                text.DrawTextLineMedium(1, below.x, below.y, 0.16F * s,
                                        std::to_string(typeId * typeId * 61), 0.5F, 1);
            })) << "cell "
                << cell;
        }
    }
}

// The counterpart for the mesh path, whose buttons are objects in the scene with bounds to
// measure.
class MeshMenuTest : public MenuTest {};
INSTANTIATE_TEST_SUITE_P(, MeshMenuTest, testing::Values(true), MenuFixture::PathName);

TEST_P(MeshMenuTest, ButtonsSitOnTheirHitRectanglesOnEveryScreen) {
    for (const PixelSize size : {PixelSize{960, 640}, {1024, 768}, {1600, 720}}) {
        window.size = size;
        RunFrames();
        Open("MainMenu");
        ExpectButtonsOnTheirRectangles(Find<MainMenu>(), 4);
        Open("Stats");
        ExpectButtonsOnTheirRectangles(Find<StatsMenu>(), 2);
        Open("LevelSelect");
        // A continent's hit rectangle takes in its whole entry, not just its button.
        ExpectButtonsOnTheirRectangles(Find<LevelSelector>(), 2);
        // Nothing is unlocked here, so the click brings up the preview instead of leading into the
        // continent as it does for the returning player.
        Click(Find<LevelSelector>().LevelButton(Game::levelIdAsia));
        Settle();
        ExpectButtonsOnTheirRectangles(Find<LevelPreview>(), 2);
    }
}

} // namespace
} // namespace fangrove
