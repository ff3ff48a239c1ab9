/*
 * Reads and writes the player's progress through the preference store and keeps nothing in memory,
 * so a value set by one call is what the next call reads. Each value has one key, either a
 * constant or the result of a key builder that its getter, setter and reset share. Flags are
 * stored as integers, and counters go through the saved-count helpers. Most resets write a
 * starting value, while the price reset deletes its entries.
 */
#include "game/persistent.h"

#include "game/levels.h"
#include "game/saved_count.h"
#include "platform/core/log.h"
#include "platform/core/math.h"

#include <algorithm>
#include <stdexcept>

namespace fangrove {
namespace {

// Players' saves hold these keys: they must never change.
constexpr std::string_view shownIntroKey = "HasShownIntroFlag";
constexpr std::string_view shownStoryKey = "HasShownStoryFlag";
constexpr std::string_view holdSplashKey = "HoldSplashScreen";
constexpr std::string_view likedKey = "FacebookLiked";
constexpr std::string_view moneyKey = "Money";
constexpr std::string_view bestReactionKey = "BEST_REACTION_DELAY_KEY";
// Indexed by level id, so the order matters as much as the spelling.
constexpr std::array<std::string_view, Levels::NUM_LEVEL_ID> levelInternalNames{
    "Multilane", "NorthAmerica", "SouthAmerica", "Africa", "Asia", "Australia"};

// Indexed by continent index, not level id: Asia is level 4 but index 3, priced 700 here and 150
// below.
constexpr std::array continentPricesDefault{0, 250, 450, 700, 1000};
constexpr std::array continentPricesPro{0, 100, 125, 150, 175};
// 16 - 2 = 14, because the 16 types are counted from -1.
constexpr int lastCreatureType = Levels::NumCreatureTypes - 2;

// Level 3 with "Unlocked" gives "AfricaUnlocked". An id outside 0 to 5 throws from `at`, so a
// menu's negative scene id cannot create a stray key.
std::string LevelKey(int levelId, std::string_view suffix) {
    return std::string(levelInternalNames.at(levelId)).append(suffix);
}

// Takes the key builder as a plain function pointer, which the static members of Persistent can be
// passed as. The World Tour's entry is zeroed along with the continents'.
void ZeroEveryLevel(std::string (*keyOf)(int levelId)) {
    for (const int levelId : Levels::AllLevelIds)
        Prefs::SetInt(keyOf(levelId), 0);
}

} // namespace

// Only a stored 1 counts as shown, unlike the flags below that accept any value but 0.
bool Persistent::HasShownIntro() {
    return Prefs::GetInt(shownIntroKey) == 1;
}

void Persistent::SetShownIntro(int shown) {
    Prefs::SetInt(shownIntroKey, shown);
}

bool Persistent::HasShownStory() {
    return Prefs::GetInt(shownStoryKey) == 1;
}

void Persistent::SetShownStory(int shown) {
    Prefs::SetInt(shownStoryKey, shown);
}

// The default of 1 makes a new save hold the splash screen until something else is stored.
bool Persistent::GetHoldSplashScreen() {
    return Prefs::GetInt(holdSplashKey, 1) == 1;
}

void Persistent::SetHoldSplashScreen(int hold) {
    Prefs::SetInt(holdSplashKey, hold);
}

bool Persistent::HasFacebookLiked() {
    return Prefs::GetInt(likedKey) != 0;
}

void Persistent::SetFacebookLiked() {
    Prefs::SetInt(likedKey, 1);
}

void Persistent::ResetFacebookLiked() {
    Prefs::SetInt(likedKey, 0);
}

int Persistent::GetMoney() {
    return ReadSavedCount(moneyKey);
}

void Persistent::SetMoney(int value) {
    Prefs::SetInt(moneyKey, value);
}

bool Persistent::IsLevelUnlocked(int levelId) {
    // The recursion goes one step deep, as the continent ids do not include the World Tour. Its
    // own stored flag is not consulted.
    if (levelId == Levels::levelIdMultilane)
        return std::ranges::all_of(Levels::ContinentLevelIds, IsLevelUnlocked);
    return levelId == Levels::levelIdNorthAmerica || Prefs::GetInt(GetUnlockedPref(levelId)) == 1;
}

void Persistent::UnlockLevel(int levelId) {
    Prefs::SetInt(GetUnlockedPref(levelId), 1);
}

// North America stays unlocked afterwards because its flag is not read, while the World Tour locks
// again with the other continents.
void Persistent::ResetLevelUnlocks() {
    ZeroEveryLevel(GetUnlockedPref);
}

int Persistent::GetHighscore(int levelId) {
    return ReadSavedCount(GetHighscorePref(levelId));
}

void Persistent::ReportHighscore(int score, int levelId) {
    Prefs::SetInt(GetHighscorePref(levelId), score);
}

void Persistent::ResetHighscores() {
    ZeroEveryLevel(GetHighscorePref);
}

bool Persistent::GetPerfectPlay(int levelId) {
    return Prefs::GetInt(GetPerfectPlayKey(levelId)) != 0;
}

void Persistent::ReportPerfectPlay(int levelId) {
    Prefs::SetInt(GetPerfectPlayKey(levelId), 1);
}

void Persistent::ResetPerfectPlays() {
    ZeroEveryLevel(GetPerfectPlayKey);
}

bool Persistent::GetCompletedPlay(int levelId) {
    return Prefs::GetInt(GetLevelCompletedKey(levelId)) != 0;
}

void Persistent::ReportCompletedPlay(int levelId) {
    Prefs::SetInt(GetLevelCompletedKey(levelId), 1);
}

void Persistent::ResetCompletedPlays() {
    ZeroEveryLevel(GetLevelCompletedKey);
}

// The limit is applied on reading, not on writing. A saved 7 reads as 5 for a continent but stays
// 7 for the World Tour, and a negative value reads as 0.
int Persistent::GetDisplayedRating(int levelId) {
    const int highest =
        levelId == Levels::levelIdMultilane ? Levels::maxWorldTourRating : Levels::maxStars;
    return std::clamp(Prefs::GetInt(GetDisplayedRatingKey(levelId)), 0, highest);
}

void Persistent::SetDisplayedRating(int levelId, int rating) {
    Prefs::SetInt(GetDisplayedRatingKey(levelId), rating);
}

void Persistent::ResetDisplayedRating() {
    ZeroEveryLevel(GetDisplayedRatingKey);
}

float Persistent::GetBestReactionDelay() {
    // Infinity stands for no catch yet. A saved negative or not-a-number value fails the
    // comparison and is read the same way.
    const float saved = Prefs::GetFloat(bestReactionKey, infinity);
    return saved >= 0 ? saved : infinity;
}

// Keeps the smallest delay: with a best of 0.4, a delay of 0.3 is stored and 0.5 is ignored. The
// infinite starting value lets the first measured delay through.
void Persistent::ReportReactionDelay(float delay) {
    // A delay that was never measured is not a number, and fails both comparisons.
    if (delay >= 0 && delay <= GetBestReactionDelay())
        Prefs::SetFloat(bestReactionKey, delay);
}

void Persistent::ResetBestReactionDelay() {
    Prefs::SetFloat(bestReactionKey, infinity);
}

int Persistent::GetCreatureTypeCaught(int type) {
    return ReadSavedCount(GetCreatureTypeCaughtKey(type));
}

// Raises the count of this type alone. The total under type -1 grows only when it is reported
// itself.
void Persistent::ReportCreatureTypeCaught(int type) {
    IncrementSavedCount(GetCreatureTypeCaughtKey(type));
}

// Starts at -1 so that the total is cleared together with the types 0 to 14.
void Persistent::ResetCreatureTypesCaught() {
    for (int type = Levels::anyCreatureType; type <= lastCreatureType; ++type)
        Prefs::SetInt(GetCreatureTypeCaughtKey(type), 0);
}

int Persistent::GetCreatureBiteCount() {
    return ReadSavedCount(GetCreatureBiteCountKey());
}

void Persistent::ReportCreatureBite() {
    IncrementSavedCount(GetCreatureBiteCountKey());
}

void Persistent::ResetCreatureBites() {
    Prefs::SetInt(GetCreatureBiteCountKey(), 0);
}

int Persistent::GetCreatureEncounters() {
    return ReadSavedCount(GetCreatureEncountersKey());
}

void Persistent::SetCreatureEncounters(int number) {
    Prefs::SetInt(GetCreatureEncountersKey(), number);
}

void Persistent::ReportCreatureEncounter() {
    IncrementSavedCount(GetCreatureEncountersKey());
}

int Persistent::GetContinentPrice(int continentId, bool proVersion) {
    // The default must be negative because a stored 0 is a real price. Without a saved price,
    // continent 2 costs 450, or 125 in the Pro edition.
    const int saved = Prefs::GetInt(GetContinentPriceKey(continentId), -1);
    if (saved >= 0)
        return saved;
    return (proVersion ? continentPricesPro : continentPricesDefault).at(continentId);
}

void Persistent::SetContinentPrice(int continentId, int price) {
    Prefs::SetInt(GetContinentPriceKey(continentId), price);
}

// Deletes rather than zeroes, since a stored 0 would make every continent free instead of bringing
// back the edition's prices.
void Persistent::ResetContinentPrices() {
    for (const int levelId : Levels::ContinentLevelIds)
        Prefs::Delete(GetContinentPriceKey(levelId - 1));
}

std::string Persistent::GetUnlockedPref(int levelId) {
    return LevelKey(levelId, "Unlocked");
}

std::string Persistent::GetHighscorePref(int levelId) {
    return LevelKey(levelId, "HighScore");
}

std::string Persistent::GetPerfectPlayKey(int levelId) {
    return LevelKey(levelId, "PerfectPlay");
}

std::string Persistent::GetLevelCompletedKey(int levelId) {
    return LevelKey(levelId, "Completed");
}

// Uses the number, not the level's name, and does not check it: level 3 gives
// "DisplayedRating[3]".
std::string Persistent::GetDisplayedRatingKey(int levelId) {
    return fmt::format("DisplayedRating[{}]", levelId);
}

// An unknown type is logged but still gets a key, so the caller's read or write goes ahead.
std::string Persistent::GetCreatureTypeCaughtKey(int type) {
    if (type < Levels::anyCreatureType || type > lastCreatureType)
        Log::Error("Unknwon snake type: {}", type);
    return fmt::format("SnakeTypeCaught[{}]", type);
}

// Expects a continent index. Passing a level id throws only for 5; ids 1 to 4 would quietly name
// the next continent.
std::string Persistent::GetContinentPriceKey(int continentId) {
    if (continentId < 0 || continentId > Levels::maxContinentId)
        throw std::out_of_range(fmt::format(
            "Failed to generate key for continent price of continent with id {}", continentId));
    return fmt::format("ContinentPrice[{}]", continentId);
}

} // namespace fangrove
