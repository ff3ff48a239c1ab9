/*
 * Decides which won levels yield a treasure map, draws the treasure's place and award, and keeps
 * everything in the preferences. QuestMapFound only names a quest, BeginQuest draws and saves its
 * details, and CompleteQuest counts it, stops it and draws the origin: the continent where the
 * next random map is certain to turn up. The getters force saved values into range as they read
 * them, and depend on the saved state to tell whether a quest is running.
 */
#include "game/treasure_quests.h"

#include "game/levels.h"
#include "game/saved_count.h"
#include "platform/core/log.h"
#include "platform/core/math.h"
#include "platform/core/random.h"
#include "platform/core/text.h"

#include <stdexcept>

namespace fangrove {
namespace {

using Quests = TreasureQuests;

// These names are part of the save format: after renaming one, the value in an existing save is no
// longer found.
constexpr std::string_view idKey = "TreasureQuestId";
constexpr std::string_view stateKey = "TreasureQuestState";
constexpr std::string_view levelIdKey = "TreasureQuestLevelId";
constexpr std::string_view locationKey = "TreasureQuestLocation";
constexpr std::string_view awardKey = "TreasureQuestAward";
constexpr std::string_view originKey = "TreasureQuestOrigin";

constexpr int unset = -1;
constexpr float luckyChance = 0.1F;
/// Chosen so that the awards average RandomAwardAvg.
constexpr int randomAwardSpan =
    (Quests::RandomAwardPower + 1) * (Quests::RandomAwardAvg - Quests::RandomAwardMin);
/// The random quests are in the order of the continents they are found on.
constexpr int randomQuestOffset = Quests::IdRandomNorthAmerica - Levels::levelIdNorthAmerica;

std::string GetQuestsCompletedKey(int questId) {
    return fmt::format("TreasureQuestsCompleted[{}]", questId);
}

template <class T>
T InRange(T saved, T min, T max) {
    // Unset values pass through only while no quest runs. During a quest a missing value becomes
    // the minimum, so a missing award reads as 25.
    if (saved == unset && !Quests::IsQuestRunning())
        return saved;
    // A NaN fails this comparison and becomes the minimum, whereas std::clamp would let it
    // through.
    return saved >= min ? std::min(saved, max) : min;
}

int GetQuestOrigin() {
    return std::clamp(Prefs::GetInt(originKey, Levels::levelIdSouthAmerica),
                      Levels::levelIdNorthAmerica, Levels::levelIdAustralia);
}

// Draws evenly among the continents other than `levelId`, which must itself be one. The range
// stops short of Australia, and draws from `levelId` upwards move on by one. For Africa, a draw of
// South America stays, Africa becomes Asia, and Asia becomes Australia.
int RandomOtherContinent(int levelId) {
    const int drawn = Random::Range(Levels::levelIdNorthAmerica, Levels::levelIdAustralia);
    return drawn < levelId ? drawn : drawn + 1;
}

// The basic quests form a chain: South America yields the map to Africa, and Africa the one to
// Australia. Other levels yield nothing until both are done.
int ComputeBasicQuestId(int levelId) {
    if (levelId == Levels::levelIdSouthAmerica)
        return Quests::IdBasicAfrica;
    return levelId == Levels::levelIdAfrica ? Quests::IdBasicAustralia : Quests::IdNone;
}

int ComputeRandomQuestId(int levelId) {
    const bool atOrigin = levelId == GetQuestOrigin();
    Log::Info("At origin: {}", FormatBool(atOrigin));
    const bool lucky = Random::Value() < luckyChance;
    Log::Info("Lucky: {}", FormatBool(lucky));
    // The origin always yields a map and any other continent does so one time in ten, but a World
    // Tour never does.
    if ((!atOrigin && !lucky) || levelId == Levels::levelIdMultilane)
        return Quests::IdNone;
    if (Levels::IsContinent(levelId))
        return levelId + randomQuestOffset;
    Log::Error("Cannot compute quest for levelId: {}\nFallback to North America", levelId);
    return Quests::IdRandomNorthAmerica;
}

int ComputeQuestId(int levelId) {
    const bool basicDone = Quests::HasCompletedQuest(Quests::IdBasicAfrica) &&
                           Quests::HasCompletedQuest(Quests::IdBasicAustralia);
    Log::Info("Basic quests completed: {}", FormatBool(basicDone));
    return basicDone ? ComputeRandomQuestId(levelId) : ComputeBasicQuestId(levelId);
}

// Basic quests have a fixed place. For a random one, taking the offset off the id gives back the
// continent where the map was found, and the treasure is put on a different one.
int ComputeQuestLevelId(int questId) {
    if (questId < 0 || questId > Quests::IdMax)
        throw std::out_of_range(fmt::format("No levelId defined for quest with id: {}", questId));
    if (questId == Quests::IdBasicAfrica)
        return Levels::levelIdAfrica;
    if (questId == Quests::IdBasicAustralia)
        return Levels::levelIdAustralia;
    return RandomOtherContinent(questId - randomQuestOffset);
}

int ComputeQuestAward(int questId) {
    if (questId < Quests::IdRandomNorthAmerica)
        return Quests::BasicAward;
    // Cubing the draw makes small awards common and large ones rare. A cube averages 1/4, and the
    // span is 4 * 25 = 100, so awards run from 25 to 125 and average 50. A draw of 0.8 gives 0.512
    // * 100 + 25, rounded to 76.
    const float share = std::pow(Random::Value(), static_cast<float>(Quests::RandomAwardPower));
    return RoundToInt(share * randomAwardSpan + Quests::RandomAwardMin);
}

// After the first basic quest the origin is fixed. Otherwise it is drawn from the continents other
// than `levelId`, so the next certain map is never on that same continent.
int ComputeQuestOrigin(int levelId, int questId) {
    if (questId == Quests::IdBasicAfrica)
        return Levels::levelIdNorthAmerica;
    if (Levels::IsContinent(levelId))
        return RandomOtherContinent(levelId);
    Log::Error("Cannot compute random origin for levelId:{}\nFallback to North America", levelId);
    return Levels::levelIdNorthAmerica;
}

} // namespace

int TreasureQuests::QuestMapFound(int levelId) {
    // The preferences have room for one quest only, so a second one would overwrite the first.
    if (IsQuestRunning()) {
        Log::Info("Already in quest!");
        return IdNone;
    }
    const int questId = ComputeQuestId(levelId);
    if (questId == IdNone)
        Log::Info("No quest computed");
    else
        Log::Info("New quest: {}", questId);
    return questId;
}

void TreasureQuests::BeginQuest(int questId) {
    // First, so that a bad id leaves no quest running that could never end.
    const int levelId = ComputeQuestLevelId(questId);
    Prefs::SetInt(idKey, questId);
    Prefs::SetInt(stateKey, StateRunning);
    Log::Info("Quest levelId: {}", levelId);
    Prefs::SetInt(levelIdKey, levelId);

    const float location = Random::Value();
    Log::Info("Quest location: {}", location);
    Prefs::SetFloat(locationKey, location);

    const int award = ComputeQuestAward(questId);
    Log::Info("Quest award: {}", award);
    Prefs::SetInt(awardKey, award);
}

void TreasureQuests::CompleteQuest(int levelId, int questId) {
    IncrementSavedCount(GetQuestsCompletedKey(questId));
    // Only the state is cleared. The id, level, location and award stay saved, which lets the
    // getters still answer for the last quest.
    Prefs::SetInt(stateKey, StateNone);
    const int origin = ComputeQuestOrigin(levelId, questId);
    Log::Info("Quest origin: {}", origin);
    Prefs::SetInt(originKey, origin);
}

void TreasureQuests::ResetQuests() {
    for (const std::string_view key : {idKey, stateKey, awardKey, locationKey, originKey})
        Prefs::Delete(key);
    for (int questId = 0; questId <= IdMax; ++questId)
        Prefs::Delete(GetQuestsCompletedKey(questId));
}

int TreasureQuests::GetQuestState() {
    // With only two states, clamping settles any stray value: a saved 5 reads as running and a
    // saved -7 as none.
    return std::clamp(Prefs::GetInt(stateKey, StateNone), StateNone, StateRunning);
}

int TreasureQuests::GetQuestId() {
    return InRange(Prefs::GetInt(idKey, IdNone), 0, IdMax);
}

int TreasureQuests::GetQuestLevelId() {
    return InRange(Prefs::GetInt(levelIdKey, unset), Levels::levelIdNorthAmerica,
                   Levels::levelIdAustralia);
}

float TreasureQuests::GetQuestLocation() {
    return InRange(Prefs::GetFloat(locationKey, unset), 0.0F, 1.0F);
}

int TreasureQuests::GetQuestAward() {
    // The basic award of 50 lies within the random range of 25 to 125, so one check serves both
    // kinds of quest.
    return InRange(Prefs::GetInt(awardKey, unset), RandomAwardMin,
                   RandomAwardMin + randomAwardSpan);
}

bool TreasureQuests::IsTreasureNear(float position) {
    return DistanceRoundLoop(position, GetQuestLocation()) < DigRange;
}

// Repeat gives the way forward round a loop of length 1, and the rest of the loop is the way back.
// From 0.95 to 0.02 the difference of -0.93 wraps to 0.07, so a dig just before the end finds a
// treasure just after the start.
float TreasureQuests::DistanceRoundLoop(float from, float to) {
    const float ahead = Repeat(to - from, 1.0F);
    return std::min(ahead, 1 - ahead);
}

int TreasureQuests::GetQuestsCompleted(int questId) {
    return ReadSavedCount(GetQuestsCompletedKey(questId));
}

int TreasureQuests::GetQuestsCompletedTotal() {
    int total = 0;
    for (int questId = 0; questId <= IdMax; ++questId)
        total = SaturatingAdd(total, GetQuestsCompleted(questId));
    return total;
}

} // namespace fangrove
