/*
 * Builds the templates from which a continent's snakes, spiders and encounter sounds are spawned.
 * A type id or continent index picks the model, difficulty and sound family, which are loaded
 * while the template is made and kept in its lambda. Calling the lambda later adds fresh scene
 * objects around those loaded assets. Species carries what both kinds of creature have in common
 * and MediaTemplate what both kinds of media have; the functions at the end add what is particular
 * to a snake or a spider.
 */
#include "scenes/continent/creature_templates.h"

#include "gameplay/creatures/snake_control.h"
#include "gameplay/creatures/spider_control.h"
#include "platform/assets/assets.h"
#include "scenes/continent/difficulty.h"
#include "scenes/continent/sound_sources.h"

namespace fangrove {

namespace {

// Ties type ids to continents in both directions: SnakesOf multiplies by it and SnakeTemplate
// divides by it. Continent 2 has snakes 4 and 5, and 4 / 2 and 5 / 2 both lead back to 2.
constexpr int snakesPerContinent = 2;
/// A little under full volume: the hiss often sounds with the strike's start, the jaws and the
/// heartbeat at once, and their sum must stay under the mix's peak ceiling.
constexpr float hissVolume = 0.9F;

/// Whose sounds each continent's snakes make.
constexpr std::array<std::string_view, Levels::continentCount> snakeFamilies{
    "rattlesnake", "viper", "mamba", "cobra", "elapid"};
constexpr std::string_view spiderFamily = "spider";

/// What makes a creature of either kind.
class Species {
public:
    // An index outside the tables throws std::out_of_range from at(). The nodes required here are
    // the ones that Add and SpiderTemplate later look up by name, so a new lookup there needs its
    // name added to one of these lists.
    Species(int typeId, int continentIndex, std::string_view family,
            std::initializer_list<std::string_view> nodesNeeded)
        : typeId(typeId), difficulty(creatureDifficulties.at(continentIndex)),
          model(Assets::LoadModel(SpeciesModelPath(typeId))),
          approach(LoadSound(family, "approach")) {
        model->RequireNodes({"Head", "CameraAnchor"});
        model->RequireNodes(nodesNeeded);
    }

    // Makes a new body at each call, while the model and the approach clip stay those loaded by
    // the constructor. Only members that both kinds share are set; the caller adds the rest to the
    // creature returned.
    template <class Kind>
    Kind& Add() const {
        SceneObject& body = Scene::AddObject(std::string(speciesAssetNames.at(typeId)));
        model->AddTo(body);
        auto& creature = body.Add<Kind>();
        creature.typeId = typeId;
        creature.head = body.FindDescendant("Head");
        creature.cameraAnchor = body.FindDescendant("CameraAnchor");
        creature.snakeAni = body.Get<Animation>();
        creature.approximationLoop = AddAudioSource(body, approach, true);
        creature.attackDurationMax = difficulty.attackDurationMax;
        creature.attackDurationMin = difficulty.attackDurationMin;
        creature.scareProbability = difficulty.scareProbability;
        creature.riskPointBonus = difficulty.riskPointBonus;
        return creature;
    }

private:
    int typeId;
    CreatureDifficulty difficulty;
    ModelPtr model;
    AudioClipPtr approach;
};

/// A template with the sounds that every family has.
template <class Media>
Template<Media> MediaTemplate(std::string_view family) {
    constexpr int wakeVariants = 2;
    // The deck is held by shared pointer so that copies of this template deal from the same one.
    // It also lets the lambda, whose own captures are const, change the deck at each call.
    return
        [wakes = LoadVariants(family, "wake", wakeVariants),
         deck = std::make_shared<VariantDeck>(wakeVariants),
         sting = LoadSound(family, "wake_sting"), fight = LoadSound(family, "fight")]() -> Media& {
            SceneObject& object = Scene::AddObject("Media");
            auto& media = object.Add<Media>();
            // AddVariedSound has picked a random first variant, which the deal then replaces. With
            // two variants, the first two copies from a deck always begin differently, as do the
            // third and fourth.
            media.wakeupSound = AddVariedSound(object, wakes);
            // Each creature's copy wakes but once.
            media.wakeupSound->initialIndex = deck->Deal();
            media.scareEffectSoundWakeup = AddAudioSource(object, sting);
            media.fightLoop = AddAudioSource(object, fight, true);
            media.fightLoop->playOnEnable = false;
            return media;
        };
}

} // namespace

std::array<int, 2> SnakesOf(int continentIndex) {
    return {continentIndex * snakesPerContinent, continentIndex * snakesPerContinent + 1};
}

int SpiderOf(int continentIndex) {
    return Levels::firstSpiderType + continentIndex;
}

std::string SpeciesModelPath(int typeId) {
    return fmt::format("creatures/{}", speciesAssetNames.at(typeId));
}

Template<Creature> SnakeTemplate(int typeId) {
    const int continent = typeId / snakesPerContinent;
    // Species is built in the capture, so loading happens once, when the template is made. The
    // empty list means that a snake needs no nodes beyond the two that the constructor requires of
    // every species.
    return [species = Species(typeId, continent, snakeFamilies.at(continent), {})]() -> Creature& {
        auto& snake = species.Add<SnakeControl>();
        snake.Object().Add<DynamicPose>();
        return snake;
    };
}

Template<SnakeMedia> SnakeMediaTemplate(int continentIndex) {
    const std::string_view family = snakeFamilies.at(continentIndex);
    return [common = MediaTemplate<SnakeMedia>(family), mouth = LoadSound(family, "mouth"),
            start = LoadSound(family, "strike_start"), end = LoadSound(family, "strike_end"),
            jaws = LoadSound(family, "jaws")]() -> SnakeMedia& {
        // The common template makes the object and the shared sounds first; the snake's own
        // sources then become children of that same object.
        SnakeMedia& media = common();
        media.openMouth = AddAudioSource(media.Object(), mouth);
        media.openMouth->volume = hissVolume;
        media.attackStartSound = AddAudioSource(media.Object(), start);
        media.attackEndSound = AddAudioSource(media.Object(), end);
        // The jaws shut at the strike's end whatever the player does, so the cue that leads up to
        // the end tells nothing of the outcome.
        media.scareEffectSoundBite = AddAudioSource(media.Object(), jaws);
        return media;
    };
}

Template<Creature> SpiderTemplate(int continentIndex) {
    const Species species(SpiderOf(continentIndex), continentIndex, spiderFamily,
                          {"Spider", "Plane", "Web", "Tree"});
    // The species and the media template are both captured by value, so the spawned spiders do not
    // depend on the locals of this function. Unlike a snake, each spider is handed a media
    // template of its own.
    return [species, media = MediaTemplate<SpiderMedia>(spiderFamily)]() -> Creature& {
        auto& spider = species.Add<SpiderControl>();
        SceneObject& body = spider.Object();
        spider.mediaTemplate = media;
        spider.treeRenders = RenderersUnder(*body.FindDescendant("Tree"));
        spider.webRenders = RenderersUnder(*body.FindDescendant("Web"));

        auto& movement = body.FindDescendant("Spider")->Add<SpiderMovement>();
        movement.spiderAnimation = spider.snakeAni;
        movement.planeReference = body.FindDescendant("Plane");
        // The models head along +x.
        movement.actionRotationAdjustment = FromEuler({0, 270, 0});
        spider.movement = movement;
        return spider;
    };
}

} // namespace fangrove
