/*
 * Plays from wherever the player stands until the multilane level counts as completed, choosing
 * each next level from the saved progress alone. ChooseLevel earns coins while something is
 * locked, then goes after the two treasures, and last tries the multilane level. After each level,
 * PlayCampaign tries to buy the first continent still locked.
 */
#include "playtest/player/campaign.h"

#include "game/game.h"
#include "game/persistent.h"
#include "game/treasure_quests.h"

#include <algorithm>

namespace fangrove {

namespace {

/// Several times what the dearest edition takes.
constexpr int mostLevels = 300;
/// A player who loses this many levels in a row is not going to win the last of them.
constexpr int mostLossesInARow = 5;

bool HasBothTreasures() {
    return TreasureQuests::HasCompletedQuest(TreasureQuests::IdBasicAfrica) &&
           TreasureQuests::HasCompletedQuest(TreasureQuests::IdBasicAustralia);
}

std::optional<int> FirstLocked() {
    const auto* locked =
        std::ranges::find_if_not(Levels::ContinentLevelIds, Persistent::IsLevelUnlocked);
    return locked == Levels::ContinentLevelIds.end() ? std::nullopt : std::optional(*locked);
}

int ChooseLevel() {
    // The continent just before the first locked one is the place to earn: with id 4 locked, it
    // plays 3. This relies on consecutive ids.
    if (const auto locked = FirstLocked())
        return *locked - 1;
    if (HasBothTreasures())
        return Levels::levelIdMultilane;
    if (TreasureQuests::IsQuestRunning())
        return TreasureQuests::GetQuestLevelId();
    // Each of these two wins turns up the map to one of the treasures.
    return TreasureQuests::HasCompletedQuest(TreasureQuests::IdBasicAfrica)
               ? Levels::levelIdAfrica
               : Levels::levelIdSouthAmerica;
}

} // namespace

void PlayCampaign(SimulatedPlayer& player, const std::function<void(const std::string&)>& report) {
    int lossesInARow = 0;
    for (int played = 0; !Persistent::GetCompletedPlay(Levels::levelIdMultilane); ++played) {
        // Checked before playing, so 300 levels are played and the 301st is refused.
        if (played == mostLevels)
            throw PlayerStuck(fmt::format("The World Tour is not won after {} levels", played));
        const int levelId = ChooseLevel();
        const bool won = player.PlayLevel(levelId);
        report(fmt::format("{} {}; {} coins, {} treasures", won ? "Won" : "Lost",
                           Game::GetLevelName(levelId), Persistent::GetMoney(),
                           TreasureQuests::GetQuestsCompletedTotal()));
        lossesInARow = won ? 0 : lossesInARow + 1;
        if (lossesInARow == mostLossesInARow)
            throw PlayerStuck(fmt::format("{} is lost {} times in a row, and cannot be won",
                                          Game::GetLevelName(levelId), lossesInARow));
        // Tried after a loss too. TryBuy returns false when the level stays locked, and the loop
        // simply earns more.
        if (const auto locked = FirstLocked(); locked && player.TryBuy(*locked))
            report("Bought " + Game::GetLevelName(*locked));
    }
}

} // namespace fangrove
