/*
 * Builds the level that the trail tests share: a game, a player, a camera rig that walks the
 * trail, and overlays that record calls. Its helpers add snakes and events, link the events and
 * hold the finger down until a creature reaches a state. Tests add their events first, link them
 * if the walk needs successors, and only then press or run frames, which start everything.
 */
#pragma once

#include "game/game_fixture.h"
#include "gameplay/creatures/snake_control.h"
#include "gameplay/encounter_control.h"
#include "gameplay/walker/camera_control.h"
#include "support/clips.h"
#include "support/near.h"

namespace fangrove {

/// A level screen that only writes down what it is told.
class FakeOverlays : public Component, public LevelOverlays {
public:
    // Grows in the order of the calls and is never cleared here.
    std::vector<std::string> shown;
    int coins = 0;
    // Set by a test to pretend that a modal screen is open.
    bool modal = false;

    void SnakeWon() override { shown.emplace_back("caught"); }
    void SnakeEscaped() override { shown.emplace_back("escaped"); }
    void SnakeBitten() override { shown.emplace_back("bitten"); }
    void SnakeChicken() override { shown.emplace_back("fled"); }
    void LevelWon() override { shown.emplace_back("won"); }
    void LevelLost() override { shown.emplace_back("lost"); }
    void AddMoneyAward(int amount) override { coins += amount; }
    void CheckAchievements() override {}
    void TryCheckButtons() override {}
    // No press is ever claimed by a button, so all of them are left to the player.
    bool IsPressingButton() const override { return false; }
    bool IsModal() const override { return modal; }
    void FadeToMainMenu() override {}
    void FadeToNextLevel() override {}
};

/// A straight trail 100 long, with bodiless snakes that have the default settings. Nothing has
/// started until the first frame is run.
class TrailFixture : public GameFixture {
public:
    TrailFixture() {
        game.InitSinglelane(0);
        // The clip slides the rig from x = 0 to x = 100, so a location is a fraction of that: 0.1
        // stands at x = 10.
        rig.Add<Animation>(std::vector{&rig}).AddClip(SlideClip("Walk", 1, 0, 100));
        walker.walkAnim = rig.Get<Animation>();
        walker.walkAnim->SetDefaultClip("Walk");
        walker.player = player;
        walker.speedCtrl = CameraControl::SpeedControl::Hold;
        camera.Add<Camera>().orthographic = false;
        player.feet = walker;
        player.overlays = overlays;
        player.heartbeatSoundFst = player.heartbeatSoundSnd = player.Object().Add<AudioSource>();
        // Makes a new media object on each call, so snakes do not share one.
        player.defaultSnakeMedia = []() -> SnakeMedia& {
            auto& media = Scene::AddObject("Media").Add<SnakeMedia>();
            media.scareEffectSoundWakeup = media.Object().Add<AudioSource>();
            return media;
        };
    }

    // Members are initialised in this order before the constructor body runs. The game comes first
    // because the others are added to its scene, and the rig comes before the walker and camera
    // that hang on it.
    Game& game = StartGame();
    FakeOverlays& overlays = Scene::AddObject("Overlays").Add<FakeOverlays>();
    PlayerControl& player = Scene::AddObject("Player").Add<PlayerControl>();
    SceneObject& rig = Scene::AddObject("Rig");
    CameraControl& walker = rig.Add<CameraControl>();
    SceneObject& camera = rig.AddChild("Camera");
    // The middle of a screen of 960 by 640 pixels.
    const Vec2 center{480, 320};

    /// Its head stands ahead of the camera wherever that is, so at the screen's centre.
    SnakeControl& AddSnake(std::string_view missingClip = "") {
        SceneObject& body = Scene::AddObject("Snake");
        // The clips move a child bone and not the body, so playing them leaves the snake where it
        // stands.
        auto& animation = body.Add<Animation>(std::vector{&body.AddChild("Bone")});
        // Lengths are in seconds. The attack clips match their names at 30 frames a second, so 15
        // frames last 0.5. The clip named by missingClip is left out, for a snake that has to cope
        // without it.
        for (const auto& [name, length] : std::map<std::string, float>{{"Sleep", 1},
                                                                       {"WakeupGroundA", 1},
                                                                       {"WakeupGroundB", 1},
                                                                       {"Idle", 2},
                                                                       {"StandardPose", 1},
                                                                       {"Tounge", 0.2F},
                                                                       {"Open", 0.3F},
                                                                       {"Attack10frames", 0.33F},
                                                                       {"Attack15frames", 0.5F},
                                                                       {"Attack30frames", 1}})
            if (name != missingClip)
                animation.AddClip(SlideClip(name, length));
        body.Add<DynamicPose>();
        auto& snake = body.Add<SnakeControl>();
        snake.typeId = 0;
        snake.snakeAni = animation;
        snake.head = camera.AddChild("Head", {0, 0, 2});
        return snake;
    }

    /// The first one added is the walker's first.
    SnakeEvent& AddEvent(float location, bool isSpider = false) {
        auto& event = Scene::AddObject(fmt::format("Event{}", location)).Add<SnakeEvent>();
        event.location = location;
        event.isSpiderEvent = isSpider;
        // Each spawn calls this and gets a new snake, even at a spider event. It captures the
        // fixture, which must outlive the event.
        event.creatureTemplates = {[this]() -> Creature& { return AddSnake(); }};
        if (!walker.encounter)
            walker.encounter = event;
        return event;
    }

    /// An event with its creature already in the scene.
    SnakeEvent& AddEvent(float location, Creature& creature) {
        SnakeEvent& event = AddEvent(location);
        // Without templates the event has nothing to spawn from and can use only the creature it
        // is given.
        event.creatureTemplates.clear();
        event.snake = creature;
        return event;
    }

    // Events closer together than the minimum distance are not linked. The links exist only once a
    // frame has run, so a test that reads them runs one first.
    static void LinkEvents(float minDistance = 0.05F) {
        Scene::AddObject("Encounters").Add<EncounterControl>().filterMinDistance = minDistance;
    }

    // There is no creature until an encounter begins, hence the check before its state is read.
    // The finger is still down on return, so the caller decides when to release.
    void HoldUntil(Creature::State state) {
        Press(center);
        ASSERT_TRUE(RunUntil(
            [&] { return player.GetCreature() && player.GetCreature()->GetState() == state; }, 90));
    }
};

} // namespace fangrove
