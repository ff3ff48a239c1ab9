#pragma once

namespace fangrove {

/// Winning a continent can turn up a map to a treasure on another continent's trail. Two basic
/// quests come first; once both are done, random ones follow. All state is in the preference store.
class TreasureQuests {
public:
    static constexpr int DigPrice = 50;
    static constexpr int BasicAward = 50;
    static constexpr int RandomAwardMin = 25;
    static constexpr int RandomAwardAvg = 50;
    static constexpr int RandomAwardPower = 3;
    /// How near a dig must be, as a share of the trail.
    static constexpr float DigRange = 0.1F;

    static constexpr int IdNone = -1;
    /// Named for where the treasure lies.
    static constexpr int IdBasicAfrica = 0;
    static constexpr int IdBasicAustralia = 1;
    /// Named for where the map is found.
    static constexpr int IdRandomNorthAmerica = 2;
    static constexpr int IdRandomSouthAmerica = 3;
    static constexpr int IdRandomAfrica = 4;
    static constexpr int IdRandomAsia = 5;
    static constexpr int IdRandomAustralia = 6;
    static constexpr int IdMax = IdRandomAustralia;

    static constexpr int StateNone = -1;
    static constexpr int StateRunning = 0;

    /// The quest that winning this level yields, or IdNone. Does not begin it.
    static int QuestMapFound(int levelId);
    /// Throws when the id names no quest.
    static void BeginQuest(int questId);
    static void CompleteQuest(int levelId, int questId);
    static void ResetQuests();

    static int GetQuestState();
    static bool IsQuestRunning() { return GetQuestState() != StateNone; }
    /// Of the running or the last quest, and -1 before the first. While a quest runs these are
    /// always in range, whatever the save holds.
    static int GetQuestId();
    static int GetQuestLevelId();
    static float GetQuestLocation();
    static int GetQuestAward();

    /// Whether a dig at this place on the trail, from 0 to 1, finds the treasure.
    static bool IsTreasureNear(float position);
    /// The shorter way round the loop, from 0 to 0.5.
    static float DistanceRoundLoop(float from, float to);

    static int GetQuestsCompleted(int questId);
    static bool HasCompletedQuest(int questId) { return GetQuestsCompleted(questId) > 0; }
    static int GetQuestsCompletedTotal();
};

} // namespace fangrove
