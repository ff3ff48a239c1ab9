/*
 * Checks that the splash scene's reset switches wipe the right parts of the save, and that the
 * black scene leads on to its target once. A table pairs each switch with a function that fills
 * its part of the save and one that tells whether the part is gone. The reset tests fill the
 * parts, start a splash with one switch or none, then go through the table again to compare. The
 * last test counts frames and scene builds through a transition.
 */
#include "game/game_fixture.h"
#include "game/persistent.h"
#include "game/treasure_quests.h"
#include "platform/storage/prefs.h"
#include "screens/loading/black_scene.h"
#include "screens/main_menu/main_menu.h"
#include "screens/start/start_scene.h"

namespace fangrove {
namespace {

class StartTest : public GameFixture {
public:
    // The game is started before each test, since the tests reach the save and the game's scene
    // names through it.
    StartTest() { StartGame(); }
    // The flag is static and would otherwise carry over into the next test of the process.
    ~StartTest() override { MainMenu::cameFromSplashScreen = cameFromSplash; }

    /// Builds the splash with one switch set, or none, and lets it start.
    void StartSplash(bool StartScene::*reset) {
        Build([reset] {
            auto& splash = Scene::AddObject("Splash").Add<StartScene>();
            if (reset)
                splash.*reset = true;
        });
        // Two frames are enough for the splash to apply its switch and, unless it is held, to give
        // way to the main menu. The entry for resetHoldSplash relies on that, as it goes by the
        // scene's name.
        RunFrames(2);
    }

private:
    // Read by the member initializer, so before the constructor's body starts the game.
    bool cameFromSplash = MainMenu::cameFromSplashScreen;
};

/// A part of the save that one switch wipes: how to fill it, and whether it is wiped.
struct SavedPart {
    bool StartScene::*reset;
    // It must leave a value that isWiped tells from a wiped one, such as 500 coins against 0;
    // otherwise the part would seem wiped from the start.
    void (*fill)();
    bool (*isWiped)();
};

// The order matters for failure messages alone, which give positions in this table: resetAllData
// is 0 and resetMoney is 2. A new switch needs an entry here to be covered.
const SavedPart savedParts[]{
    {&StartScene::resetAllData, [] { Prefs::SetInt("Other", 1); },
     [] { return !Prefs::Has("Other"); }},
    {&StartScene::resetShownDialogs,
     [] {
         Persistent::SetShownIntro(1);
         Persistent::SetShownStory(1);
     },
     [] { return !Persistent::HasShownIntro() && !Persistent::HasShownStory(); }},
    {&StartScene::resetMoney, [] { Persistent::SetMoney(500); },
     [] { return Persistent::GetMoney() == 0; }},
    {&StartScene::resetLevelUnlocks, [] { Persistent::UnlockLevel(3); },
     [] { return !Persistent::IsLevelUnlocked(3); }},
    {&StartScene::resetHighscores, [] { Persistent::ReportHighscore(900, 2); },
     [] { return Persistent::GetHighscore(2) == 0; }},
    {&StartScene::resetPerfectPlays, [] { Persistent::ReportPerfectPlay(2); },
     [] { return !Persistent::GetPerfectPlay(2); }},
    {&StartScene::resetCompletedPlays, [] { Persistent::ReportCompletedPlay(2); },
     [] { return !Persistent::GetCompletedPlay(2); }},
    {&StartScene::resetSnakeTypesCaught, [] { Persistent::ReportCreatureTypeCaught(4); },
     [] { return Persistent::GetCreatureTypeCaught(4) == 0; }},
    {&StartScene::resetReactionTime, [] { Persistent::ReportReactionDelay(0.2F); },
     [] { return std::isinf(Persistent::GetBestReactionDelay()); }},
    {&StartScene::resetBittenCount, [] { Persistent::ReportCreatureBite(); },
     [] { return Persistent::GetCreatureBiteCount() == 0; }},
    {&StartScene::resetEncounters, [] { Persistent::SetCreatureEncounters(7); },
     [] { return Persistent::GetCreatureEncounters() == 0; }},
    {&StartScene::resetStarRating, [] { Persistent::SetDisplayedRating(2, 3); },
     [] { return Persistent::GetDisplayedRating(2) == 0; }},
    {&StartScene::resetFacebookLiked, [] { Persistent::SetFacebookLiked(); },
     [] { return !Persistent::HasFacebookLiked(); }},
    // Held again, the splash takes the flag down once more and stays.
    {&StartScene::resetHoldSplash, [] { Persistent::SetHoldSplashScreen(0); },
     [] { return Scene::Name() != Game::GetMainMenuName(); }},
    {&StartScene::resetContinentPrices, [] { Persistent::SetContinentPrice(2, 999); },
     [] { return Persistent::GetContinentPrice(2, true) != 999; }},
    {&StartScene::resetTreasureQuest,
     [] { TreasureQuests::BeginQuest(TreasureQuests::IdBasicAfrica); },
     [] { return TreasureQuests::GetQuestState() == TreasureQuests::StateNone; }},
};

TEST_F(StartTest, EachResetSwitchWipesItsOwnPartOfTheSaveAndTheFirstWipesAll) {
    for (const SavedPart& set : savedParts) {
        // Filled again for each switch, because the round before has wiped at least one part.
        for (const SavedPart& part : savedParts)
            part.fill();
        StartSplash(set.reset);
        for (const SavedPart& part : savedParts) {
            // The switch's own entry is known by its address. With resetAllData set, the second
            // half makes the answer true for the whole table.
            const bool wanted = &part == &set || set.reset == &StartScene::resetAllData;
            EXPECT_EQ(part.isWiped(), wanted)
                << "switch " << &set - savedParts << ", part " << &part - savedParts;
        }
    }
}

TEST_F(StartTest, WithNoSwitchNothingIsWiped) {
    for (const SavedPart& part : savedParts)
        part.fill();
    StartSplash(nullptr);
    for (const SavedPart& part : savedParts)
        EXPECT_FALSE(part.isWiped()) << "part " << &part - savedParts;
}

TEST_F(StartTest, TheTransitionAsksForItsTargetOnceInItsEleventhFrame) {
    int targetBuilds = 0;
    Scene::Register(Game::GetBlackSceneName(), [] { Scene::AddObject("Black").Add<BlackScene>(); });
    Scene::Register(Game::GetLevelSelectName(), [&] { ++targetBuilds; });
    Game::GetInstance()->GoToLevelSelect(true);
    // This frame brings in the black scene and is not part of the count below.
    RunFrames();
    ASSERT_EQ(Scene::Name(), Game::GetBlackSceneName());

    int frames = 0;
    // The limit of 20 ends the loop if the scene never changes, and the count then fails the test
    // instead of hanging it.
    while (Scene::Name() == Game::GetBlackSceneName() && frames < 20) {
        RunFrames();
        ++frames;
    }
    EXPECT_EQ(frames, 11);
    // Further frames would show a second request for the target as a second build.
    RunFrames(5);
    EXPECT_EQ(Scene::Name(), Game::GetLevelSelectName());
    EXPECT_EQ(targetBuilds, 1);
}

} // namespace
} // namespace fangrove
