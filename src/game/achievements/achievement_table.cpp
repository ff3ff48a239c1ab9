/*
 * Builds the list of achievements from small factory functions, one per rule. Each factory picks a
 * kind, its target and a title; the add helper then fills in the id, coins and badge and appends
 * the result. Titles are looked up through the Game instance, so this must run after the instance
 * is set and its texts are loaded. The order of the add calls is the order of the returned list.
 */
#include "game/achievements/achievement_table.h"

#include "game/achievements/achievement_kinds.h"
#include "game/game.h"
#include "game/treasure_quests.h"
#include "platform/core/text.h"

namespace fangrove {
namespace {

using enum TextKey;
using Rule = std::unique_ptr<Achievement>;

// Passes the one parameter to the kind's constructor and fills in the title. The text is formatted
// here once, so a later change of language does not reach it.
template <class Kind, class Parameter>
Rule Make(Parameter parameter, TextKey title, std::initializer_list<TextArgument> arguments = {}) {
    auto achievement = std::make_unique<Kind>(parameter);
    achievement->title = FormatText(Game::LocalizedText(title), arguments);
    return achievement;
}

// Counts{count} sets only index 0, which ComputeRatio looks up as type -1; the zeros behind it are
// skipped.
Rule CatchAny(int count) {
    return Make<CreatureCollectionAchievement>(CreatureCollectionAchievement::Counts{count},
                                               ACHIEVEMENT_CREATURESCAUGHT_TITLE_FORMAT, {count});
}

Rule CatchOfType(int typeId, int count) {
    // The braces zero the array, and a zero count means that the type is not wanted.
    CreatureCollectionAchievement::Counts counts{};
    // Index 0 belongs to type -1, so type 3 goes to index 4; an id outside the array makes at()
    // throw.
    counts.at(typeId + 1) = count;
    const TextKey title = typeId < Levels::firstSpiderType ? ACHIEVEMENT_SNAKETYPES_TITLE_FORMAT
                                                           : ACHIEVEMENT_SPIDERTYPES_TITLE_FORMAT;
    return Make<CreatureCollectionAchievement>(counts, title,
                                               {count, Game::GetCreatureTypeNamePlural(typeId)});
}

// The threshold is in seconds while the title keeps the milliseconds: 250 becomes 0.25, and the
// cast keeps the division from giving 0.
Rule ReactWithin(int milliseconds) {
    return Make<ReactionTimeAchievement>(static_cast<float>(milliseconds) / 1000,
                                         ACHIEVEMENT_REACTION_TITLE_FORMAT, {milliseconds});
}

Rule DigUp(int questId, TextKey title) {
    return Make<TreasuresSpecificAchievement>(questId, title);
}

Rule DigUpAny(int number) {
    return Make<TreasuresTotalAchievement>(number, ACHIEVEMENT_TREASURESTOTAL_TITLE_FORMAT,
                                           {number});
}

Rule Perfect(int levelId) {
    return Make<PerfectPlayAchievement>(levelId, ACHIEVEMENT_PERFECTLEVEL_TITLE_FORMAT,
                                        {Game::GetLevelName(levelId)});
}

Rule Complete(int levelId) {
    return Make<CompletedPlayAchievement>(levelId, ACHIEVEMENT_COMPLETEDLEVEL_TITLE_FORMAT,
                                          {Game::GetLevelName(levelId)});
}

Rule Challenge(int count) {
    return Make<SnakeEncounterAchievement>(count, ACHIEVEMENT_CREATURESCHALLENGED_TITLE_FORMAT,
                                           {count});
}

} // namespace

std::vector<std::unique_ptr<Achievement>> CreateAchievements(std::string_view idPrefix) {
    std::vector<Rule> table;
    // Takes ownership of the rule and completes it before it goes into the table; the prefix is
    // put in front of each id.
    const auto add = [&](std::string_view id, int coins, std::string_view badge, Rule rule) {
        rule->internalName = std::string(idPrefix).append(id);
        rule->coinAward = coins;
        rule->badgePath = badge;
        table.push_back(std::move(rule));
    };

    // The ids are registered with the social service, so they stay even where the count differs.
    add("TheCollector10", 5, "caught10", CatchAny(10));
    // The tiers are measured on the same total, so 20 catches complete the first two and bring the
    // third to 0.4.
    add("TheCollector20", 10, "caught20", CatchAny(20));
    add("TheCollector50", 20, "caught50", CatchAny(50));
    add("TheCollector100", 40, "caught100", CatchAny(100));
    add("TheCollector500", 60, "caught500", CatchAny(500));
    add("TheCollector1000", 100, "caught1000", CatchAny(1000));

    add("10WesternRattlesnakes", 10, "10snakesNA", CatchOfType(0, 10));
    add("10EasternRattlesnakes", 10, "10snakesNA", CatchOfType(1, 10));
    // The title is formatted from the count, so it is given 15 here whatever number the id holds.
    add("10Jararacussus", 12, "10snakesSA", CatchOfType(2, 15));
    add("10Tommygoffs", 12, "10snakesSA", CatchOfType(3, 15));
    add("10GreenMambas", 14, "10snakesAF", CatchOfType(4, 20));
    add("10BlackMambas", 14, "10snakesAF", CatchOfType(5, 20));
    add("10KingCobras", 16, "10snakesAS", CatchOfType(6, 25));
    add("10NajaNajaCobras", 16, "10snakesAS", CatchOfType(7, 25));
    add("10Taipans", 18, "10snakesAU", CatchOfType(8, 30));
    add("10Tigersnakes", 18, "10snakesAU", CatchOfType(9, 30));
    add("10SpidersNorthAmerica", 10, "10snakesNA", CatchOfType(10, 10));
    add("10SpidersSouthAmerica", 12, "10snakesSA", CatchOfType(11, 10));
    add("10SpidersAfrica", 14, "10snakesAF", CatchOfType(12, 10));
    add("10SpidersAsia", 16, "10snakesAS", CatchOfType(13, 10));
    // The highest type id here is 14, which uses index 15, so Counts needs at least 16 entries.
    add("10SpidersAustralia", 18, "10snakesAU", CatchOfType(14, 10));

    // The tiers nest: a first reaction of 180 ms meets the first three at once, worth 10 + 15 + 20
    // = 45 coins.
    add("LightningReflexes300ms", 10, "lightning", ReactWithin(300));
    add("LightningReflexes250ms", 15, "lightning", ReactWithin(250));
    add("LightningReflexes200ms", 20, "lightning", ReactWithin(200));
    add("LightningReflexes150ms", 25, "lightning", ReactWithin(150));
    add("LightningReflexes100ms", 30, "lightning", ReactWithin(100));

    add("TreasureBasicAfrica", 15, "10snakesAF",
        DigUp(TreasureQuests::IdBasicAfrica, ACHIEVEMENT_TREASUREAFRICA_TITLE));
    add("TreasureBasicAustralia", 25, "10snakesAU",
        DigUp(TreasureQuests::IdBasicAustralia, ACHIEVEMENT_TREASUREAUSTRALIA_TITLE));
    add("TreasureTotal10", 20, "caught10", DigUpAny(10));

    // Uses the tour's own level id, which EndLevelWin reports only after the last continent.
    add("PerfectWorldTour", 100, "perfectWorld", Perfect(Levels::levelIdMultilane));
    add("PerfectNorthAmerica", 20, "perfectNA", Perfect(Levels::levelIdNorthAmerica));
    add("PerfectSouthAmerica", 20, "perfectSA", Perfect(Levels::levelIdSouthAmerica));
    add("PerfectAfrica", 20, "perfectAF", Perfect(Levels::levelIdAfrica));
    add("PerfectAsia", 20, "perfectAS", Perfect(Levels::levelIdAsia));
    add("PerfectAustralia", 20, "perfectAU", Perfect(Levels::levelIdAustralia));
    add("AroundTheWorldTour", 50, "aroundTheWorld", Complete(Levels::levelIdMultilane));

    // Escapes and bites count here as well as catches, since Game records an encounter for each
    // outcome.
    add("Challenged8", 5, "auch", Challenge(8));
    add("Challenged40", 10, "auch", Challenge(40));
    add("Challenged80", 20, "auch", Challenge(80));
    return table;
}

} // namespace fangrove
