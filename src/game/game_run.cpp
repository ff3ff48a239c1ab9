/*
 * Keeps the score, combo, coins and limits of a run. RecordOutcome counts an encounter at once,
 * but its points and combo wait until TryCommitOutcome awards them or UndoEncounter takes the
 * counts back. Commit or undo each outcome before the next is recorded, and before EndLevelWin or
 * EndLevelLose reports the score. Statistics go to Persistent as they happen and are not undone.
 */
#include "game/game.h"

#include "game/persistent.h"
#include "game/saturating.h"
#include "platform/core/log.h"

namespace fangrove {
namespace {

struct ContinentRewards {
    /// What a catch at full danger is worth before its multiplier.
    int baseScore;
    int maxCatchCoins;
    int levelCoins;
};

/// By continent index.
constexpr std::array<ContinentRewards, Game::continentCount> continentRewards{{
    {.baseScore = 100, .maxCatchCoins = 9, .levelCoins = 14},
    {.baseScore = 200, .maxCatchCoins = 16, .levelCoins = 24},
    {.baseScore = 400, .maxCatchCoins = 26, .levelCoins = 36},
    {.baseScore = 800, .maxCatchCoins = 40, .levelCoins = 57},
    {.baseScore = 1600, .maxCatchCoins = 68, .levelCoins = 96},
}};

/// By level id.
constexpr std::array comboBonuses{250, 100, 200, 400, 800, 1600};
constexpr int bestScoreMultiplier = 2;
/// A continent pays its full coins for this share of its target score.
constexpr float fullCoinsShare = 0.95F;

// Expects a continent's level id, counted from 1: level 1 gives 5 * 100 * 2 = 1000.
int ComputeSnakeScore(int levelId) {
    return Game::EncountersLimit * continentRewards.at(levelId - 1).baseScore * bestScoreMultiplier;
}

} // namespace

void Game::InitSinglelane(int continentIndex) {
    InitGame();
    run.multilaneMode = false;
    run.currentSceneId = continentIndex;
}

void Game::InitMultilane() {
    InitGame();
    run.multilaneMode = true;
    run.currentSceneId = 0;
}

void Game::SnakeWon(const Handle<ScoredCreature>& snake) {
    RecordOutcome(Outcome::Caught, snake);
    if (const int typeId = snake->GetCreatureTypeId(); typeId < 0)
        Log::Error("Incorrect creature typeid {}", typeId);
    else
        Persistent::ReportCreatureTypeCaught(typeId);
    Persistent::ReportCreatureTypeCaught(anyCreatureType);
    Persistent::ReportReactionDelay(snake->GetReactionDelay());
}

void Game::SnakeEscaped(Handle<ScoredCreature> snake) {
    RecordOutcome(Outcome::Escaped, std::move(snake));
}

void Game::SnakeBitten(Handle<ScoredCreature> snake) {
    RecordOutcome(Outcome::Bitten, std::move(snake));
    Persistent::ReportCreatureBite();
}

void Game::RecordOutcome(Outcome outcome, Handle<ScoredCreature> creature) {
    run.lastOutcome = outcome;
    lastCreature = std::move(creature);
    // Built from the committed combo, so an undo needs no repair here: with 4 committed a catch
    // makes 5, and after an undo the next catch makes 5 again.
    run.temporaryCombo = outcome == Outcome::Caught ? run.committedCombo + 1 : 0;
    CountOutcome(1);
    Persistent::ReportCreatureEncounter();
}

// Takes 1 to count the last outcome and -1 to take it back, so lastOutcome must still be set. A
// bite moves encounters, losses and bites.
void Game::CountOutcome(int change) {
    run.encounters += change;
    if (run.lastOutcome == Outcome::Caught) {
        run.wins += change;
        return;
    }
    run.losses += change;
    (run.lastOutcome == Outcome::Bitten ? run.bites : run.chickens) += change;
}

void Game::ClearOutcome() {
    run.lastOutcome = Outcome::Unset;
    lastCreature = nullptr;
}

void Game::TryCommitOutcome() {
    // An outcome whose creature is gone belongs to a level that the player has left.
    if (run.lastOutcome != Outcome::Unset && lastCreature) {
        if (run.lastOutcome == Outcome::Caught)
            AwardPoints(RoundToInt(lastCreature->ComputeFullPointAward()) +
                        GetComboBonus(run.temporaryCombo));
        // An escape or a bite commits a combo of 0 and so ends the streak.
        run.committedCombo = run.temporaryCombo;
    }
    // Cleared in either case, so a second call awards nothing.
    ClearOutcome();
}

void Game::UndoEncounter() {
    if (run.lastOutcome == Outcome::Unset)
        Log::Error("Cannot commit outcome of type Unset");
    else
        CountOutcome(-1);
    ClearOutcome();
}

void Game::AwardPoints(int points) {
    run.gameScore = SaturatingAdd(run.gameScore, points);
    run.continentScore = SaturatingAdd(run.continentScore, points);
}

// Pays at each multiple of 5, and more each time: on level 2 a combo of 10 gives 10 / 5 * 200 =
// 400, and one of 7 gives 0. A combo of 0 passes the test but still yields 0.
int Game::GetComboBonus(int comboCount, int levelId) {
    if (comboCount % EncountersLimit != 0)
        return 0;
    return comboCount / EncountersLimit * comboBonuses.at(levelId);
}

int Game::GetLevelMaxScore(int levelId) {
    if (levelId != levelIdMultilane)
        return ComputeSnakeScore(levelId) + GetComboBonus(EncountersLimit, levelId);
    // Adds the continents' own maxima, for levels 1 to 5 1100 + 2200 + 4400 + 8800 + 17600 =
    // 34100, and not the tour's combo bonus.
    int sum = 0;
    for (const int continent : ContinentLevelIds)
        sum += GetLevelMaxScore(continent);
    return sum;
}

void Game::AwardMoney(int money) {
    Persistent::SetMoney(SaturatingAdd(Persistent::GetMoney(), money));
}

void Game::SpendMoney(int money) const {
    if (purchaseSounds)
        purchaseSounds->Play();
    else
        Log::Warning("Missing audio source");
    // Widened before the negation, which would overflow for the lowest int.
    Persistent::SetMoney(SaturatingAdd(Persistent::GetMoney(), -std::int64_t{money}));
}

int Game::SnakeMaxMoneyAward() const {
    return continentRewards.at(run.currentSceneId).maxCatchCoins;
}

int Game::LevelCompletedMoneyAward() const {
    // In a tour an unbroken combo reaches 10 by the end of the second continent, so the target
    // there is 2000 + 2 * 250 = 2500.
    const int target =
        ComputeSnakeScore(GetContinentId()) + GetComboBonus(GetContinentId() * EncountersLimit);
    // On level 1 the target is 1100, so 500 points give 500 / 1045, and about 6.7 of the 14 coins
    // is rounded down to 6.
    const float share =
        static_cast<float>(run.continentScore) / (static_cast<float>(target) * fullCoinsShare);
    return FloorToInt(share *
                      static_cast<float>(continentRewards.at(run.currentSceneId).levelCoins));
}

int Game::GetSerumLeft() const {
    // With a limit of 3 this runs 2, 1, 0, -1 as the bites come.
    return (run.multilaneMode ? multilaneBitesLimit : BitesLimit) - 1 - run.bites;
}

// Tests the counted outcomes, committed or not, so an undo can bring a lost run back under its
// limit.
bool Game::HasLost() const {
    if (run.multilaneMode)
        return run.losses >= multilaneLossesLimit || run.bites >= multilaneBitesLimit ||
               run.chickens >= multilaneChickensLimit;
    return run.losses >= LossesLimit || run.bites >= BitesLimit || run.chickens >= ChickensLimit;
}

void Game::EndLevelWin() {
    if (run.multilaneMode && !IsLastContinent())
        return;
    Log::Info("Check perfect {} lane", run.multilaneMode ? "multi" : "single");
    CheckPerfectPlay(GetLevelId());
    Persistent::ReportCompletedPlay(GetLevelId());
    ReportScore(GetLevelId());
}

void Game::EndLevelLose() {
    // A World Tour is long, so even a lost one counts.
    if (run.multilaneMode)
        ReportScore(levelIdMultilane);
}

// A bite counts among the losses, so it spoils a perfect play just as an escape does.
void Game::CheckPerfectPlay(int levelId) const {
    if (run.losses == 0 && run.chickens == 0)
        Persistent::ReportPerfectPlay(levelId);
}

void Game::ReportToHighscore(int score, int levelId) {
    // Compared before the new score is saved, and strictly, so an equal score is no improvement.
    highscoreImproved = Persistent::GetHighscore(levelId) < score;
    if (!highscoreImproved)
        return;
    leaderboards.value().TryReportScore(score, levelId);
    Persistent::ReportHighscore(score, levelId);
}

int Game::GetCurrentLevelHighscore() const {
    return Persistent::GetHighscore(GetLevelId());
}

} // namespace fangrove
