/*
 * Drives one simulated player through the level screen and takes a picture at each state it
 * reaches. Fight goes on in the level that Start leaves open, while the later steps open their
 * own. All of them share one save, one hand and one skill, so coins and reaction time carry over
 * from step to step unless they are set again. Overlays stay up until Continue is called, which is
 * why the pictures come before it.
 */
#include "game/persistent.h"
#include "game/treasure_quests.h"
#include "gameplay/walker/camera_control.h"
#include "playtest/shots/studio.h"

#include <algorithm>

namespace fangrove {

namespace {

constexpr int northAmerica = 0;
constexpr int southAmerica = 1;
constexpr int asia = 3;

/// Plays its way to every state of the level screen.
class LevelShoot {
public:
    explicit LevelShoot(Studio& studio) : studio(studio) {}

    void Start();
    void Fight();
    void Outcomes(bool spider);
    void Win();
    void Quests();
    void Tour();

private:
    static OverlayScreen& Hud() { return LevelPlayer::LevelScreen(); }

    void Take(std::string_view name) { studio.Take(fmt::format("level_{}", name)); }
    void TakeAfter(double seconds, std::string_view name);
    /// With all its items and its buttons.
    void TakeOverlay(std::string_view name);
    void DismissLoadingPicture();
    void OpenAmong(bool spiders, int continent);
    void OpenAtTreasure(int questId, float offset);
    void CatchAll();

    // Must stay ahead of the two references below, whose initialisers read it.
    Studio& studio;
    Hand& hand = studio.player.hand;
    LevelPlayer& level = studio.player.level;
};

void LevelShoot::TakeAfter(double seconds, std::string_view name) {
    hand.Wait(seconds);
    Take(name);
}

void LevelShoot::TakeOverlay(std::string_view name) {
    level.HurryOverlay();
    TakeAfter(2, name);
}

void LevelShoot::DismissLoadingPicture() {
    hand.Click(Screen::Size() * Vec2(0.5F, 0.55F));
    hand.Wait(1.1);
}

// The continent must have at least one event of the wanted kind, as the first match is used
// directly.
void LevelShoot::OpenAmong(bool spiders, int continent) {
    OpenContinent(studio.runtime, studio.settings, continent);
    const auto events = Scene::FindAll<SnakeEvent>();
    CameraControl& walker = *Scene::Find<CameraControl>();
    walker.encounter = *std::ranges::find(events, spiders, &SnakeEvent::isSpiderEvent);
    // Starts a little before the event on the loop, whose places run from 0 to 1. An event at 0.05
    // gives -0.1, which wraps round to 0.9.
    walker.startPosition = Repeat(walker.encounter->location - 0.15F, 1.0F);
    // The chance is put at one extreme, so that it cannot bring in the other kind.
    walker.snakeChance = spiders ? 0 : 1;
}

// The quest must begin before the continent opens, because its level and location are read from
// the quest under way. Level ids are one above continent indices, so level 3 opens continent 2. An
// offset of 0 starts at the treasure, and 0.5 half a loop away from it.
void LevelShoot::OpenAtTreasure(int questId, float offset) {
    TreasureQuests::BeginQuest(questId);
    OpenContinent(studio.runtime, studio.settings, TreasureQuests::GetQuestLevelId() - 1);
    Scene::Find<CameraControl>()->startPosition =
        Repeat(TreasureQuests::GetQuestLocation() + offset, 1.0F);
    // With no creatures, nothing disturbs the dig.
    Scene::Find<CameraControl>()->encounter = nullptr;
    DismissLoadingPicture();
}

// Returns with the winning overlay still up, so that the caller can take it before going on. Does
// nothing if that overlay is already there.
void LevelShoot::CatchAll() {
    while (Hud().CurrentOverlay() != OverlayType::LevelWon) {
        level.Fight();
        level.Continue();
    }
}

void LevelShoot::Start() {
    OpenAmong(false, northAmerica);
    TakeAfter(0.6, "01_loading");
    DismissLoadingPicture();
    Take("02_title");
    TakeAfter(3, "03_waiting");
}

void LevelShoot::Fight() {
    level.WalkToCombat();
    Take("04_creature");
    level.HoldUntil([] { return LevelPlayer::Opponent().GetAwakeTime() > 4; }, "the danger");
    Take("05_danger");
    level.Flee();
    TakeAfter(1.3, "06_fled");

    // Stays in force for all the later steps, which use the same player.
    level.skill.reactionTime = 0.18F;
    level.Fight();
    TakeAfter(0.3, "07_shoutout");
    // The next two waits are counted from the end of the count, so the achievement is taken about
    // 3.5 s after it.
    hand.WaitUntil([] { return Hud().State().overlay.IsComplete(); }, "the count");
    TakeAfter(0.9, "08_award");
    TakeAfter(2.6, "09_achievement");
    level.Continue();
}

void LevelShoot::Outcomes(bool spider) {
    const auto name = [spider](std::string_view outcome) {
        return fmt::format("{}_{}", spider ? "12_spider" : "11_snake", outcome);
    };
    OpenAmong(spider, spider ? asia : northAmerica);
    level.Fight();
    TakeOverlay(name("caught"));
    level.Continue();

    // One flight need not end the encounter, so the player flees until the overlay says that the
    // creature has escaped.
    while (Hud().CurrentOverlay() != OverlayType::OutcomeEscaped)
        level.Flee();
    TakeOverlay(name("escaped"));
    level.Continue();

    // The snake's round needs a purse too small for a retry, as its refusal is photographed below.
    // The spider's round ends before that and shows a large sum instead.
    Persistent::SetMoney(spider ? 12345 : 20);
    level.GetBitten();
    TakeAfter(0.3, name("bite"));
    TakeOverlay(name("bitten"));
    if (spider)
        return;
    hand.Click(Hud().RetryButton());
    TakeAfter(0.2, "13_retry_refused");
    // Holding without lifting keeps the button down for its picture. The press takes effect with
    // the Lift that follows.
    hand.Hold(Hud().ContinueButton().GetRect().Center());
    TakeAfter(0.1, "14_continue_pressed");
    hand.Lift();
    TakeAfter(0.4, "15_serum_used");
}

void LevelShoot::Win() {
    OpenAmong(false, southAmerica);
    // Stops one catch short of the limit: with a limit of 5, four catches are made here and the
    // fifth below, where its overlay is taken before it is dismissed.
    for (int caught = 1; caught < Game::EncountersLimit; ++caught) {
        level.Fight();
        level.Continue();
    }
    level.Fight();
    TakeOverlay("20_combo");
    level.Continue();
    TakeAfter(0.3, "21_won_shoutout");
    TakeOverlay("22_won");
    level.Continue();
    TakeOverlay("23_map_found");

    OpenAmong(false, northAmerica);
    // Being bitten once may not lose the level, so this repeats until it does.
    while (Hud().CurrentOverlay() != OverlayType::LevelLost) {
        level.GetBitten();
        level.Continue();
    }
    TakeOverlay("24_lost");
}

void LevelShoot::Quests() {
    // Pays for exactly one dig. The first, half a loop from the treasure, finds nothing and uses
    // up the money, and so the second is refused.
    Persistent::SetMoney(TreasureQuests::DigPrice);
    OpenAtTreasure(TreasureQuests::IdBasicAfrica, 0.5F);
    hand.Click(Hud().MapButton());
    TakeOverlay("30_map");
    level.Continue();
    TakeAfter(2.5, "31_quest_buttons");
    level.Dig();
    TakeOverlay("32_nothing_here");
    level.Continue();
    hand.Wait(1);
    level.Dig();
    TakeAfter(0.2, "33_dig_refused");

    for (const int quest : {TreasureQuests::IdBasicAfrica, TreasureQuests::IdBasicAustralia,
                            TreasureQuests::IdRandomAsia}) {
        Persistent::SetMoney(1000);
        OpenAtTreasure(quest, 0);
        level.Dig();
        TakeOverlay(fmt::format("34_treasure_{}", quest));
    }
}

void LevelShoot::Tour() {
    Game::GetInstance()->InitMultilane();
    studio.runtime.Open(continentSceneNames.front());
    // Each round must leave the level won before PlayContinent moves on, and the wait at the top
    // then lasts until the next continent is running. Only the first and the last win are taken.
    for (int continent = 0; continent < Levels::continentCount; ++continent) {
        hand.WaitUntil(LevelPlayer::IsInLevel, "the next continent");
        CatchAll();
        if (continent == 0 || continent == Levels::maxContinentId)
            TakeOverlay(continent == 0 ? "40_tour_stage" : "41_tour_won");
        level.PlayContinent();
    }

    // Starts a second tour from the first continent, with one catch made before it is lost.
    Game::GetInstance()->InitMultilane();
    studio.runtime.Open(continentSceneNames.front());
    level.Fight();
    level.Continue();
    while (Hud().CurrentOverlay() != OverlayType::LevelLost) {
        level.GetBitten();
        level.Continue();
    }
    TakeOverlay("42_tour_lost");
}

} // namespace

void ShootLevelScreen(Studio& studio) {
    LevelShoot shoot(studio);
    shoot.Start();
    shoot.Fight();
    shoot.Outcomes(false);
    shoot.Outcomes(true);
    shoot.Win();
    shoot.Quests();
    shoot.Tour();
}

} // namespace fangrove
