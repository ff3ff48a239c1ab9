/*
 * Shows the splash picture, wipes the parts of the save whose flags are set, and leads on to the
 * main menu. Start applies the resets and then reads the stored hold flag. If it is set, Start
 * clears it and leaves the loading to Update, which waits for the time limit or a press; otherwise
 * Start loads the menu itself.
 */
#include "screens/start/start_scene.h"

#include "game/cfg.h"
#include "game/game.h"
#include "game/persistent.h"
#include "game/treasure_quests.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/scene/scene.h"
#include "platform/storage/prefs.h"
#include "screens/main_menu/main_menu.h"
#include "screens/menu_drawing.h"

namespace fangrove {
namespace {

constexpr double holdSeconds = 5;

void ResetShownDialogs() {
    Persistent::SetShownIntro(0);
    Persistent::SetShownStory(0);
}

} // namespace

void StartScene::Start() {
    Cfg::TryDetectResolution();
    blackTexture = MenuScreen::CreateBlackTexture();
    MainMenu::cameFromSplashScreen = true;
    // Before the hold flag is read, because resetHoldSplash and resetAllData affect that stored
    // flag.
    ApplyResets();
    if (Persistent::GetHoldSplashScreen())
        Persistent::SetHoldSplashScreen(0);
    else
        Scene::Load(Game::GetMainMenuName());
}

void StartScene::ApplyResets() const {
    // Rows run from top to bottom, so the full wipe comes before the partial resets. A new reset
    // needs both a flag in the class and a row here.
    const std::pair<bool, void (*)()> resets[]{
        {resetAllData, Prefs::DeleteAll},
        {resetPerfectPlays, Persistent::ResetPerfectPlays},
        {resetCompletedPlays, Persistent::ResetCompletedPlays},
        {resetShownDialogs, ResetShownDialogs},
        {resetMoney, Persistent::ResetMoney},
        {resetLevelUnlocks, Persistent::ResetLevelUnlocks},
        {resetHighscores, Persistent::ResetHighscores},
        {resetSnakeTypesCaught, Persistent::ResetCreatureTypesCaught},
        {resetReactionTime, Persistent::ResetBestReactionDelay},
        {resetBittenCount, Persistent::ResetCreatureBites},
        {resetEncounters, Persistent::ResetCreatureEncounters},
        {resetStarRating, Persistent::ResetDisplayedRating},
        {resetFacebookLiked, Persistent::ResetFacebookLiked},
        {resetHoldSplash, Persistent::ResetHoldSplashScreen},
        {resetContinentPrices, Persistent::ResetContinentPrices},
        {resetTreasureQuest, TreasureQuests::ResetQuests},
    };
    for (const auto& [wanted, reset] : resets)
        if (wanted)
            reset();
    // An achievement that was just taken back can be earned again.
    Game::GetInstance()->Achievements().TakeStock();
}

void StartScene::Update() {
    // The limit is compared with the clock itself, not with a moment noted in Start, so time that
    // passed on it before this scene counts too.
    if (Time::Now() > holdSeconds || Input::AnyWentDown())
        Scene::Load(Game::GetMainMenuName());
}

void StartScene::OnGUI() {
    // Black goes first over the entire screen, since the picture covers only the canvas.
    MenuScreen::TryDrawFadeOverlay(1, blackTexture);
    DrawCanvasPicture(backgroundTex);
}

} // namespace fangrove
