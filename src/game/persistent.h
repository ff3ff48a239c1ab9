#pragma once

#include <string>

namespace fangrove {

/// The player's progress, read from and written to the preference store at every call. A save may
/// hold anything, so coins, counts, scores, ratings and prices are brought into range when read.
class Persistent {
public:
    static bool HasShownIntro();
    static void SetShownIntro(int shown);
    static bool HasShownStory();
    static void SetShownStory(int shown);
    static bool GetHoldSplashScreen();
    static void SetHoldSplashScreen(int hold);
    static void ResetHoldSplashScreen() { SetHoldSplashScreen(1); }
    static bool HasFacebookLiked();
    static void SetFacebookLiked();
    static void ResetFacebookLiked();

    static int GetMoney();
    static void SetMoney(int value);
    static void ResetMoney() { SetMoney(0); }

    /// North America always is; the World Tour is once every continent is.
    static bool IsLevelUnlocked(int levelId);
    static void UnlockLevel(int levelId);
    static void ResetLevelUnlocks();

    static int GetHighscore(int levelId);
    /// Stores the score whether or not it is higher.
    static void ReportHighscore(int score, int levelId);
    static void ResetHighscores();

    static bool GetPerfectPlay(int levelId);
    static void ReportPerfectPlay(int levelId);
    static void ResetPerfectPlays();
    static bool GetCompletedPlay(int levelId);
    static void ReportCompletedPlay(int levelId);
    static void ResetCompletedPlays();

    /// The rating last shown to the player.
    static int GetDisplayedRating(int levelId);
    static void SetDisplayedRating(int levelId, int rating);
    static void ResetDisplayedRating();

    /// In seconds; infinite before the first catch.
    static float GetBestReactionDelay();
    static void ReportReactionDelay(float delay);
    static void ResetBestReactionDelay();

    /// Type -1 counts the catches of every type.
    static int GetCreatureTypeCaught(int type);
    static void ReportCreatureTypeCaught(int type);
    static void ResetCreatureTypesCaught();
    static int GetCreatureBiteCount();
    static void ReportCreatureBite();
    static void ResetCreatureBites();
    static int GetCreatureEncounters();
    static void SetCreatureEncounters(int number);
    static void ReportCreatureEncounter();
    static void ResetCreatureEncounters() { SetCreatureEncounters(0); }

    /// By continent index: the price last fetched, or else the edition's own.
    static int GetContinentPrice(int continentId, bool proVersion);
    static void SetContinentPrice(int continentId, int price);
    static void ResetContinentPrices();

    static std::string GetUnlockedPref(int levelId);
    static std::string GetHighscorePref(int levelId);
    static std::string GetPerfectPlayKey(int levelId);
    static std::string GetLevelCompletedKey(int levelId);
    static std::string GetDisplayedRatingKey(int levelId);
    static std::string GetCreatureTypeCaughtKey(int type);
    static std::string GetCreatureBiteCountKey() { return "SnakeBiteCount"; }
    static std::string GetCreatureEncountersKey() { return "SnakeEncounters"; }
    static std::string GetContinentPriceKey(int continentId);
};

} // namespace fangrove
