#include "scenes/continent/continent_scene.h"

#include "gameplay/encounter_control.h"
#include "gameplay/scene_tools/snake_baker.h"
#include "gameplay/walker/camera_control.h"
#include "platform/assets/assets.h"
#include "scenes/continent/atmosphere_file.h"
#include "scenes/continent/creature_templates.h"
#include "scenes/continent/sound_sources.h"
#include "scenes/level_screen_builder.h"

#include <algorithm>

namespace fangrove {

namespace {

constexpr int lastWalkFrame = 901;

/// How far ahead the next creature lies, in seconds of walking at full speed: a few seconds, and so
/// far round the bend that it is not seen to appear.
struct Successors {
    float nearest = 3;
    float preferred = 4.5F;
    float farthest = 7.5F;

    /// In lengths of the loop.
    Successors Walked(float speed) const {
        return {nearest * speed, preferred * speed, farthest * speed};
    }
};

constexpr float snakeChance = 0.6F;

constexpr int soundVariants = 4;
constexpr int chorusParts = 6;

/// Sounds that come now and then by themselves: the seconds of silence between them, and how loud
/// each may be.
struct Scattering {
    float shortestSilence;
    float longestSilence;
    float faintest;
    float loudest = 1;
};

/// The calls of the continent's animals.
constexpr Scattering animalCalls{5, 12, 0.6F};
/// The small creatures of the bed, scattered over it so that its loop is not heard to repeat.
/// They sing on through encounters and results, at about the loudness of the bed beneath them.
constexpr Scattering smallCreatures{0.5F, 4, 0.35F, 0.8F};

SoundSource& AddScatteredSounds(SceneObject& parent, const std::vector<AudioClipPtr>& variants,
                                const Scattering& scattering) {
    SoundSource& sounds = AddVariedSound(parent, variants);
    sounds.cycleAutomaticly = true;
    sounds.initialDelay = -1;
    sounds.minDelay = scattering.shortestSilence;
    sounds.maxDelay = scattering.longestSilence;
    sounds.minVolume = scattering.faintest;
    sounds.maxVolume = scattering.loudest;
    return sounds;
}

std::string LandModelPath(std::string_view continent) {
    return fmt::format("continents/{}", continent);
}

SceneObject& AddLand(std::string_view continent) {
    const ModelPtr model = Assets::LoadModel(LandModelPath(continent));
    model->RequireNodes({"Walker", "Samples", "Events"});
    SceneObject& land = Scene::AddObject("Land");
    model->AddTo(land);
    land.Get<Animation>().SetDefaultClip("Walk");
    return land;
}

Camera& AddWorldCamera(SceneObject& rig, std::string_view continent) {
    auto& camera = rig.AddChild("WorldCamera").Add<Camera>();
    camera.layer = Layer::World;
    camera.orthographic = false;
    camera.farPlane = 600;
    camera.atmosphere = LoadAtmosphere(fmt::format("continents/{}.json", continent));
    camera.background = camera.atmosphere.haze;
    return camera;
}

PlayerControl& AddPlayer(int continentIndex) {
    const std::string_view continent = continentAssetNames.at(continentIndex);
    SceneObject& object = Scene::AddObject("Player");
    auto& player = object.Add<PlayerControl>();
    player.defaultSnakeMedia = SnakeMediaTemplate(continentIndex);
    player.heartbeatSoundFst = AddAudioSource(object, LoadSound("heartbeat", "first"));
    player.heartbeatSoundSnd = AddAudioSource(object, LoadSound("heartbeat", "second"));
    player.ambientMusic = AddAudioSource(object, LoadSound(continent, "music"), true);
    player.ambientLoop = AddAudioSource(object, LoadSound(continent, "bed"), true);

    player.ambientEffect =
        AddScatteredSounds(object, LoadVariants(continent, "call", soundVariants), animalCalls);
    AddScatteredSounds(object, LoadVariants(continent, "chorus", chorusParts), smallCreatures);
    return player;
}

void BakeEvents(SceneObject& markers, bool spiders, std::vector<Template<Creature>> creatures) {
    auto& baker = Scene::AddObject(spiders ? "SpiderEvents" : "SnakeEvents").Add<SnakeBaker>();
    baker.src = markers;
    baker.prefix = spiders ? "Spider" : "Snake";
    baker.maxFrame = lastWalkFrame;
    baker.eventTemplate = [spiders, creatures = std::move(creatures)]() -> SceneObject& {
        auto& event = Scene::AddObject("Event").Add<SnakeEvent>();
        event.isSpiderEvent = spiders;
        event.creatureTemplates = creatures;
        return event.Object();
    };
    baker.Bake();
}

/// The walk only goes forwards, so the links are given here instead of left to be found.
void LinkAhead(SnakeEvent& event, const std::vector<SnakeEvent*>& candidates, float nearest,
               float farthest) {
    for (SnakeEvent* successor : candidates) {
        const float ahead = Repeat(successor->location - event.location, 1.0F);
        if (ahead >= nearest && ahead <= farthest)
            event.LinkTo(*successor);
    }
}

/// Gives the first event of the walk. `speed` is the walk's full speed.
SnakeEvent& AddEvents(SceneObject& markers, int continentIndex, float speed) {
    const auto [firstSnake, secondSnake] = SnakesOf(continentIndex);
    BakeEvents(markers, false, {SnakeTemplate(firstSnake), SnakeTemplate(secondSnake)});
    BakeEvents(markers, true, {SpiderTemplate(continentIndex)});

    const Successors ahead = Successors{}.Walked(speed);
    const auto events = Scene::FindAll<SnakeEvent>();
    for (SnakeEvent* event : events) {
        LinkAhead(*event, events, ahead.preferred, ahead.farthest);
        // No creature lies by the camp, which leaves a gap.
        if (!event->HasLinks())
            LinkAhead(*event, events, ahead.nearest, ahead.farthest);
    }
    Scene::AddObject("Encounters").Add<EncounterControl>().filterMinDistance = ahead.nearest;

    if (events.empty())
        throw AssetError(fmt::format("The model continents/{}.glb has no markers",
                                     continentAssetNames.at(continentIndex)));
    return *std::ranges::min(events, {}, &SnakeEvent::location);
}

CameraControl& AddWalker(SceneObject& land, int continentIndex) {
    const std::string_view continent = continentAssetNames.at(continentIndex);
    auto& walker = land.FindDescendant("Walker")->Add<CameraControl>();
    walker.walkAnim = land.Get<Animation>();
    walker.curveSamplesRoot = land.FindDescendant("Samples");
    walker.speedCtrl = CameraControl::SpeedControl::Hold;
    walker.useBezierSpace = true;
    walker.encounter = AddEvents(*land.FindDescendant("Events"), continentIndex, walker.maxSpeed);
    walker.snakeChance = snakeChance;
    walker.walkSound =
        AddVariedSound(walker.Object(), LoadVariants(continent, "step", soundVariants));

    walker.crosshairRingTex = Assets::LoadTexture("interface/compass_ring");
    walker.crosshairPrintTex = Assets::LoadTexture("interface/compass_print");
    walker.crosshairArrowTex = Assets::LoadTexture("interface/compass_needle");
    walker.crosshairTintDanger = Color::FromBytes(255, 40, 20);
    return walker;
}

} // namespace

std::vector<std::string> ContinentModelPaths(int continentIndex) {
    const auto [firstSnake, secondSnake] = SnakesOf(continentIndex);
    return {LandModelPath(continentAssetNames.at(continentIndex)), SpeciesModelPath(firstSnake),
            SpeciesModelPath(secondSnake), SpeciesModelPath(SpiderOf(continentIndex))};
}

void BuildContinent(const SceneSettings& settings, int continentIndex) {
    const std::string_view continent = continentAssetNames.at(continentIndex);
    PlayerControl& player = AddPlayer(continentIndex);
    CameraControl& walker = AddWalker(AddLand(continent), continentIndex);
    walker.player = player;
    player.feet = walker;
    Camera& camera = AddWorldCamera(walker.Object(), continent);
    AddLevelScreen({continentIndex, settings.useMeshGUI}, player, walker, camera);
}

} // namespace fangrove
