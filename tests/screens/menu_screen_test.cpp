/*
 * Drives a menu screen of two overlapping buttons with pointer presses and releases, and checks
 * the clicks it reports, the press sound, the black fade and the centered crop. The screen fills
 * its button list and calls CheckDefaultButtons in its own update, so a press or release counts
 * once a frame has run. The click tests first set framePause to 0, since the opening frames would
 * otherwise pass without an update.
 */
#include "screens/menu_screen.h"

#include "game/game.h"
#include "game/text/text_language.h"
#include "support/test_runtime.h"

#include <gtest/gtest.h>

namespace fangrove {
namespace {

/// Two buttons side by side, the second of which overlaps the end of the first.
class TwoButtons : public MenuScreen {
public:
    using MenuScreen::CheckDefaultButtons;
    using MenuScreen::sceneFadeOutTimer;

    bool isFirstEnabled = true;
    // The lambda reads the flag when it is called, so a test can disable the button between press
    // and release. This button spans x from 0 to 100 and the second from 80 to 200, so 80 to 100
    // lies in both.
    BasicButton first{{0, 0, 100, 100}, [this] { return isFirstEnabled; }};
    BasicButton second{{80, 0, 120, 100}};
    std::string clicks;
    int updates = 0;

private:
    void MenuUpdate() override {
        ++updates;
        buttons = {&first, &second};
        CheckDefaultButtons();
    }
    void ButtonClicked(const Button& btn) override { clicks += &btn == &first ? "1" : "2"; }
    void OnGUI() override { DrawBlackOverlay(); }
};

Game& AddBareController() {
    SceneObject& object = Scene::AddObject("Game");
    auto& game = object.Add<Game>();
    game.buttonPress = object.Add<AudioSource>(Assets::LoadAudioClip("sounds/button_press"));
    game.textLocalization = object.Add<TextLocalization>();
    game.textLocalization->textLanguageTemplate = []() -> TextLanguage& {
        auto& language = Scene::AddObject("Language").Add<TextLanguage>();
        language.languageFile = Assets::LoadText("texts/english.txt");
        return language;
    };
    return game;
}

class MenuScreenTest : public testing::Test, public TestRuntime {
protected:
    static float Blackness() { return Gui::Quads().empty() ? 0 : Gui::Quads().back().color.a; }

    // Members are built in this order, after the runtime, which is a base class: the scene exists
    // first, then the game, then the screen.
    Game& game = AddBareController();
    TwoButtons& screen = Scene::AddObject("Screen").Add<TwoButtons>();
};

TEST_F(MenuScreenTest, ItStaysBlackThroughThePauseThenFadesInAndOut) {
    // Nine frames pass without an update, and the tenth brings the first.
    RunFrames(9);
    EXPECT_EQ(screen.updates, 0);
    EXPECT_EQ(Blackness(), 1);
    RunFrames();
    EXPECT_EQ(screen.updates, 1);
    RunSeconds(0.25);
    EXPECT_TRUE(Gui::Quads().empty());

    screen.sceneFadeOutTimer = 0;
    // A quarter of a second is 15 frames and leaves the overlay half black, so at an even pace the
    // whole fade takes half a second.
    RunSeconds(0.25);
    EXPECT_NEAR(Blackness(), 0.5F, 1e-3);
}

TEST_F(MenuScreenTest, AClickBeginsAndEndsOnTheSameButton) {
    struct Gesture {
        std::string_view name;
        std::vector<float> across;
        std::string_view clicks;
    };
    screen.framePause = 0;
    // At 90 both buttons are hit and the later one in the list wins. At 200 neither is, as the
    // second ends at 80 + 120 and its far edge is outside.
    for (const Gesture& gesture : std::vector<Gesture>{{"tap", {10}, "1"},
                                                       {"on the overlap", {90}, "2"},
                                                       {"on the far edge", {200}, ""},
                                                       {"from one to the other", {10, 150}, ""},
                                                       {"off and back", {10, 300, 20}, "1"},
                                                       {"from outside", {300, 10}, ""}}) {
        screen.clicks.clear();
        for (const float x : gesture.across)
            Press({x, 50});
        // Looked at before the release: after 10, 300, 20 the first button shows as pressed again,
        // because the press began on it.
        EXPECT_EQ(screen.DisplayButtonPressed(screen.first), gesture.clicks == "1") << gesture.name;
        Release();
        EXPECT_EQ(screen.clicks, gesture.clicks) << gesture.name;
    }
}

TEST_F(MenuScreenTest, AButtonThatIsDisabledLosesItsPress) {
    screen.framePause = 0;
    Press({10, 50});
    screen.isFirstEnabled = false;
    Release();
    EXPECT_EQ(screen.clicks, "");
}

TEST_F(MenuScreenTest, ASecondPassInAFrameRepeatsNeitherTheSoundNorTheClick) {
    screen.framePause = 0;
    Press({10, 50});
    EXPECT_TRUE(game.buttonPress->IsPlaying());
    // Stopped by hand, so that a sound after the second pass could come from that pass alone.
    game.buttonPress->Stop();
    screen.CheckDefaultButtons();
    EXPECT_FALSE(game.buttonPress->IsPlaying());

    Release();
    screen.CheckDefaultButtons();
    EXPECT_EQ(screen.clicks, "1");
}

TEST_F(MenuScreenTest, ACropShowsTheMiddleOfItsTexture) {
    const TexturePtr texture = MenuScreen::CreateBlackTexture();
    // A ratio of 2 in a square leaves room for half the width, and the rest is split evenly: (1 -
    // 0.5) / 2 = 0.25 on either side. A ratio of 0.5 does the same to the height.
    MenuScreen::FillCenteredCrop({0, 0, 10, 10}, texture, 2);
    MenuScreen::FillCenteredCrop({0, 0, 10, 10}, texture, 0.5F);
    EXPECT_EQ(Gui::Quads().at(0).uv, (Rect{0.25F, 0, 0.5F, 1}));
    EXPECT_EQ(Gui::Quads().at(1).uv, (Rect{0, 0.25F, 1, 0.5F}));
}

} // namespace
} // namespace fangrove
