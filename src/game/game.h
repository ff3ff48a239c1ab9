#pragma once

#include "game/achievements/achievement_controller.h"
#include "game/levels.h"
#include "game/release/build_setup.h"
#include "game/roles.h"
#include "game/run_state.h"
#include "game/services/continent_prices.h"
#include "game/services/leaderboards.h"
#include "game/text/text_localization.h"
#include "platform/audio/audio_source.h"
#include "platform/core/math.h"

#include <optional>
#include <string>

namespace fangrove {

class BitmapFont;
class TextRenderer;

/// The controller: the one object that lasts from the first scene to the exit. Scene changes are in
/// game_flow.cpp and the rules of a run in game_run.cpp.
class Game : public Component, public Levels {
public:
    using Outcome = fangrove::Outcome;

    /// A continent is won after this many encounters, and lost on reaching any other limit.
    static constexpr int EncountersLimit = 5;
    static constexpr int LossesLimit = 100;
    static constexpr int ChickensLimit = 100;
    static constexpr int BitesLimit = 3;

    /// The loop registers itself here.
    static inline Handle<MenuMusic> CurrentMenuLoop;

    BuildSettings build = BuildSettings::Offline();
    Handle<TextLocalization> textLocalization;
    /// The immediate-mode text drawer that the screens share.
    Handle<TextRenderer> text;
    Handle<AudioSource> buttonPress;
    Handle<AudioSource> buttonRelease;
    Handle<AudioSource> purchaseSounds;
    /// The World Tour's own limits.
    int multilaneLossesLimit = 100;
    int multilaneChickensLimit = 100;
    int multilaneBitesLimit = 3;

    /// Logs an error, and is empty, when there is no controller.
    static Handle<Game> GetInstance();
    static bool Exists() { return static_cast<bool>(instance); }

    // The build.
    static bool IsProVersion();
    static const std::string& GetVersionName();
    /// Whether the language is one in which a like is offered.
    static bool IsFacebookLiteEnabled();

    // Texts.
    static const std::string& LocalizedText(TextKey key);
    /// A text under a key outside `TextKey`, or `fallback` when the language file lacks it.
    static std::string LocalizedText(std::string_view key, std::string_view fallback);
    static Handle<BitmapFont> LocalizedFont();
    static const std::string& GetLevelName(int levelId);
    static const std::string& GetCreatureTypeNameSingular(int typeId);
    static const std::string& GetCreatureTypeNamePlural(int typeId);

    // The finger, and the sounds of buttons.
    /// Any key, mouse button or touch is held.
    static bool IsTouched();
    /// In pixels from the bottom left.
    static Vec2 TouchPosition();
    void PlayButtonPress() const;
    void PlayButtonRelease() const;

    // Scene names.
    static std::string GetMainMenuName() { return "MainMenu"; }
    static std::string GetLevelSelectName() { return "LevelSelect"; }
    static std::string GetIntroName() { return "Intro"; }
    static std::string GetStoryName() { return "Story"; }
    static std::string GetStatsName() { return "Stats"; }
    static std::string GetAchievementsName() { return "Achievements"; }
    static std::string GetCreditsName() { return "ScrollingCredits"; }
    static std::string GetBlackSceneName() { return "BlackScene"; }
    static std::string GetLoadingLevelName(int continentIndex);

    // Where the player is.
    const RunState& Run() const { return run; }
    /// 0 throughout a World Tour.
    int GetLevelId() const { return run.multilaneMode ? levelIdMultilane : GetContinentId(); }
    /// The level id of the continent being played, also in a World Tour.
    int GetContinentId() const { return run.currentSceneId + 1; }
    bool IsLastContinent() const { return run.currentSceneId == maxContinentId; }
    bool IsLevelSelection() const { return run.currentSceneId == levelIdLevelSelect; }
    void InitMainMenu() { run.currentSceneId = levelIdMainMenu; }
    void InitLevelSelect() { run.currentSceneId = levelIdLevelSelect; }

    // Scene changes. A clean one passes through the black scene, which frees unused assets.
    void GoToScene(std::string levelName, bool clean);
    void PrepareScene(std::string levelName) { nextScene = std::move(levelName); }
    void LoadPreparedScene() const;
    void GoToMainMenu(bool clean);
    void GoToLevelSelect(bool clean);
    static void GoToIntro();
    void GoToContinent() const;
    void GoToNextLevel();
    void IntroSkipped();
    void StorySkipped();
    static void ReloadScene();
    void RestartLevel();

    // Starting a run.
    void InitSinglelane(int continentIndex);
    void InitMultilane();
    void InitGame() { run.ResetCounters(); }

    // Outcomes. Each waits until it is committed, or taken back for a price.
    void SnakeWon(const Handle<ScoredCreature>& snake);
    void SnakeEscaped(Handle<ScoredCreature> snake);
    void SnakeBitten(Handle<ScoredCreature> snake);
    void TryCommitOutcome();
    void UndoEncounter();
    static constexpr int GetUndoPrice() { return 75; }

    // Points.
    void AwardPoints(int points);
    static int GetComboBonus(int comboCount, int levelId);
    int GetComboBonus(int comboCount) const { return GetComboBonus(comboCount, GetLevelId()); }
    int GetComboCount() const { return run.temporaryCombo; }
    int GetAccumulatedScore() const { return run.gameScore; }
    int GetContinentScore() const { return run.continentScore; }
    /// What a flawless run at full danger earns; the stars are measured against it.
    static int GetLevelMaxScore(int levelId);

    // Coins.
    static void AwardMoney(int money);
    /// The caller checks the balance first.
    void SpendMoney(int money) const;
    int SnakeMaxMoneyAward() const;
    int LevelCompletedMoneyAward() const;

    // The end of a level.
    /// -1 after the last bite.
    int GetSerumLeft() const;
    bool IsLevelComplete() const { return run.encounters >= EncountersLimit; }
    bool HasLost() const;
    void EndLevelWin();
    void EndLevelLose();
    void CheckPerfectPlay(int levelId) const;
    void ReportScore(int levelId) { ReportToHighscore(run.gameScore, levelId); }
    /// Stores and sends the score only if it beats the saved one.
    void ReportToHighscore(int score, int levelId);
    bool WasHighscoreImproved() const { return highscoreImproved; }
    int GetCurrentLevelHighscore() const;

    // Achievements, friends and prices.
    AchievementController& Achievements() { return achievementsController.value(); }
    void TryReportProgress(const Achievement& achievement, float ratio) const;
    /// Throws in a release that has no leaderboards.
    std::string GetLeaderboardName(int levelId) const;
    void TryUpdateLeaderboards() { leaderboards.value().TryUpdate(); }
    const std::optional<FriendScore>& GetFriendScore(int levelId) const;
    static void ShowHighscores();
    static void ShowAchievements();
    void AsyncTryFetchContinentPrices();

private:
    void OnCreate() override;
    void ProcessAuthentication(bool success);
    void RecordOutcome(Outcome outcome, Handle<ScoredCreature> creature);
    void CountOutcome(int change);
    void ClearOutcome();

    static inline Handle<Game> instance;

    RunState run;
    Handle<ScoredCreature> lastCreature;
    bool highscoreImproved = false;
    std::string nextScene;
    ContinentPrices prices;
    /// These two are made in the creation step, once the build is known.
    std::optional<Leaderboards> leaderboards;
    std::optional<AchievementController> achievementsController;
};

} // namespace fangrove
