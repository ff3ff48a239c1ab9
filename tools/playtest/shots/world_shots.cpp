/*
 * Photographs the continents, their creatures and the places where creatures are met. Every shot
 * opens its continent afresh, adjusts the walker in it, and then clicks and waits until the view
 * is clear. From there the player walks on or fights until the wanted moment. The helpers build on
 * each other: StandBefore picks an event and leaves the rest to StandAt.
 */
#include "gameplay/walker/camera_control.h"
#include "playtest/shots/studio.h"
#include "scenes/continent/creature_templates.h"

#include <algorithm>

namespace fangrove {

namespace {

/// For the loading picture and the level's title to go.
constexpr double secondsToClear = 4.5;
/// Far enough back from an event that the walk is at full speed when it gets there.
constexpr float runUp = 0.04F;

/// Opens a continent at a place on its loop, and waits there for a clear view.
void StandAt(Studio& studio, int continent, const std::function<void(CameraControl&)>& arrange) {
    // The walker belongs to the scene just opened, so it can be arranged only after this. The
    // arranging is done before the click and the wait, so that the view is already the right one
    // when it clears.
    OpenContinent(studio.runtime, studio.settings, continent);
    arrange(*Scene::Find<CameraControl>());
    studio.player.hand.Click(Screen::Size() * Vec2(0.8F, 0.7F));
    studio.player.hand.Wait(secondsToClear);
}

// The event is chosen by a callback because events can be looked up only once the continent is
// open. An event at 0.3 has the walker start at 0.26.
void StandBefore(Studio& studio, int continent, const std::function<SnakeEvent&()>& chooseEvent) {
    StandAt(studio, continent, [&](CameraControl& walker) {
        walker.encounter = chooseEvent();
        walker.startPosition = walker.encounter->location - runUp;
    });
}

/// Until the strike has run this share of its length.
void HoldThroughStrike(Studio& studio, float share) {
    studio.player.level.HoldUntil(
        [share] {
            const Creature& creature = LevelPlayer::Opponent();
            // The scare threshold splits the strike into drawing back and lunging, and this turns
            // a share of the whole into a share of the lunge. With a threshold of 0.5, a share of
            // 0.88 becomes 0.76 of the longest reaction delay. A share below the threshold comes
            // out negative, so the hold ends as soon as the creature is in its attacking state.
            // The threshold must be below 1.
            const float lunge = (share - creature.scareThreshold) / (1 - creature.scareThreshold);
            return creature.GetState() == Creature::State::Attacked &&
                   creature.ComputeReactionDelay() >= lunge * creature.MaximumReactionDelay();
        },
        "a strike");
}

void ShootCreature(Studio& studio, int continent, int typeId) {
    const bool isSpider = typeId == SpiderOf(continent);
    StandBefore(studio, continent, [&]() -> SnakeEvent& {
        auto events = Scene::FindAll<SnakeEvent>();
        // Leaves only events of the creature's own kind, of which there must be at least one for
        // the remainder below.
        std::erase_if(events, [&](auto* event) { return event->isSpiderEvent != isSpider; });
        // Spreads the species over the events: with three events, type 7 gets index 1.
        SnakeEvent& event = *events.at(typeId % events.size());
        // Replacing the event's templates with a single one makes sure that this species appears.
        // Spider events keep their own.
        if (!isSpider)
            event.creatureTemplates = {SnakeTemplate(typeId)};
        return event;
    });
    const auto take = [&](std::string_view pose) {
        studio.Take(fmt::format("creature_{}_{}", speciesAssetNames.at(typeId), pose));
    };
    Hand& hand = studio.player.hand;
    // Walks on until the creature exists, which is before combat begins, so it can still be taken
    // asleep.
    hand.Hold(Screen::Size() * Vec2(0.8F, 0.7F));
    hand.WaitUntil([] { return Scene::Find<PlayerControl>()->GetCreature(); }, "the creature");
    take("1_asleep");
    studio.player.level.WalkToCombat();
    studio.player.level.HoldUntil([] { return LevelPlayer::Opponent().GetAwakeTime() > 3.2F; },
                                  "the creature's name to fade");
    take("2_ready");
    // The two strike poses must be taken in this order, as the second hold carries on the same
    // strike.
    HoldThroughStrike(studio, 0.26F);
    take("3_drawn_back");
    HoldThroughStrike(studio, 0.88F);
    take("4_lunge");
}

} // namespace

void ShootContinents(Studio& studio) {
    // Each shows the camp or a landmark ahead.
    constexpr std::array viewpoints{0.0F, 0.16F, 0.41F, 0.68F};
    for (int continent = 0; continent < Levels::continentCount; ++continent) {
        for (std::size_t i = 0; i < viewpoints.size(); ++i) {
            StandAt(studio, continent,
                    [&](CameraControl& walker) { walker.startPosition = viewpoints[i]; });
            // Presses the same spot that is held elsewhere to walk, so the picture is taken on the
            // move.
            studio.player.hand.Hold(Screen::Size() * Vec2(0.8F, 0.7F));
            studio.player.hand.Wait(0.4);
            studio.Take(fmt::format("continent_{}_{}", continentAssetNames.at(continent), i + 1));
        }
    }
}

void ShootCreatures(Studio& studio) {
    studio.player.level.skill.danger = 0.5F;
    for (int continent = 0; continent < Levels::continentCount; ++continent) {
        for (const int snake : SnakesOf(continent))
            ShootCreature(studio, continent, snake);
        ShootCreature(studio, continent, SpiderOf(continent));
    }
}

void ShootEvents(Studio& studio) {
    for (int continent = 0; continent < Levels::continentCount; ++continent) {
        // Opened only to count the events. StandBefore opens the continent again for each one, so
        // an index is carried over and looked up in the new scene. A pointer from this scene would
        // no longer hold.
        OpenContinent(studio.runtime, studio.settings, continent);
        const std::size_t count = Scene::FindAll<SnakeEvent>().size();
        for (std::size_t i = 0; i < count; ++i) {
            StandBefore(studio, continent,
                        [i]() -> SnakeEvent& { return *Scene::FindAll<SnakeEvent>().at(i); });
            studio.player.level.WalkToCombat();
            studio.Take(fmt::format("event_{}_{}", continentAssetNames.at(continent),
                                    Scene::Find<CameraControl>()->encounter->Name()));
        }
    }
}

} // namespace fangrove
