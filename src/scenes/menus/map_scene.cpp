/*
 * Builds the world map on which a level is chosen, together with the two dialogues that open over
 * it. BuildLevelSelect adds the LevelSelector and fills either its meshes or its pictures, as the
 * settings ask; both ways use the same picture names, so a picture changed here changes in both.
 * The mesh way makes one entry per continent and one for the world tour, and hands their
 * changeable parts to the selector in containers. The rating pictures are loaded once and shared
 * with the rating overlay, so they have to be there before it is built.
 */
#include "game/game.h"
#include "platform/assets/assets.h"
#include "platform/scene/scene.h"
#include "scenes/menus/map_dialogues.h"
#include "scenes/menus/menu_parts.h"
#include "scenes/menus/menu_scenes.h"
#include "screens/difficulty.h"
#include "screens/map/level_item.h"
#include "screens/map/level_selector.h"
#include "screens/map/map_layout.h"

#include <fmt/core.h>

namespace fangrove {
namespace {

using enum TextKey;

constexpr std::string_view mapPicture = "interface/world_map";
constexpr std::string_view barPicture = "interface/button_bar";
constexpr std::string_view tourPicture = "interface/button_tour";
constexpr std::string_view questPicture = "interface/quest_mark";
constexpr std::string_view platePicture = "interface/entry_plate";
constexpr std::string_view friendPlatePicture = "interface/friend_plate";
/// Badges overlap their buttons, and the marks their badges.
constexpr float badgeDepth = 4.2F;
constexpr float starsDepth = 4.1F;
// These three depths lie between menu_depth::picture at 6 and menu_depth::text at 4, so badges,
// stars and marks cover the plates and buttons but not the labels.
constexpr float markDepth = 4.05F;

// Counts continents from 0, as continentAssetNames does.
std::string BadgePicture(int continent) {
    return fmt::format("interface/badge_{}", continentAssetNames.at(continent));
}

// The files are numbered from 1 and the arrays from 0, so stars[0] holds interface/stars_1.
RatingPictures LoadRatingPictures() {
    RatingPictures pictures;
    for (std::size_t index = 0; index < pictures.stars.size(); ++index)
        pictures.stars[index] = Assets::LoadTexture(fmt::format("interface/stars_{}", index + 1));
    for (std::size_t row = 0; row < pictures.worldTourBadges.size(); ++row)
        pictures.worldTourBadges[row] =
            Assets::LoadTexture(fmt::format("interface/tour_badge_{}", row + 1));
    return pictures;
}

/// The screen chooses the picture.
Renderer& AddBlank(SceneObject& parent, Rect area, float depth) {
    return menuCanvas.AddFill(parent, Color::White(), area, depth);
}

SceneObject& AddLock(SceneObject& parent, Rect area) {
    return menuCanvas.AddPicture(parent, "interface/lock", area, markDepth).Object();
}

// Continents count from 0 and level ids from 1, so continent 0 is level 1. Layout and difficulty
// colour go by the level id, names and badges by the continent.
ContinentContainer AddContinent(SceneObject& parent, int continent) {
    const int levelId = continent + 1;
    const map_layout::ContinentEntry layout(levelId);
    SceneObject& root = parent.AddChild(continentSceneNames.at(continent));
    // The object is named after the continent's scene, and LevelItem carries that name on.
    root.Add<LevelItem>().sceneName = root.name;

    menuCanvas.AddPicture(root, platePicture, layout.plate, menu_depth::picture);
    ContinentContainer entry;
    entry.button = menuCanvas.AddButton(root, barPicture, layout.button);
    // Adding the continent to the first key works only while the keys of the continents follow one
    // another in TextKey in the order of the continents. The same holds for the LEVEL and
    // DIFFICULTY keys below.
    entry.button->text =
        AddLabel(entry.button->Object(), LEVELSELECT_CONTINENT1 + continent, layout.name);
    entry.logo = menuCanvas.AddPicture(root, BadgePicture(continent), layout.badge, badgeDepth);
    // Has the same area as the badge and lies 0.1 in front of it.
    entry.stars = AddBlank(root, layout.badge, starsDepth);
    entry.lockSymbol = AddLock(root, layout.lock);
    entry.treasureMap =
        menuCanvas.AddPicture(root, questPicture, layout.questMark, markDepth).Object();
    AddLabel(root, LEVELSELECT_LEVEL1 + continent, layout.place);
    AddLabel(root, LEVELSELECT_DIFFICULTY1 + continent, layout.difficulty).tint =
        DifficultyColor(levelId);
    AddLabel(root, LEVELSELECT_HIGHSCORE, layout.highscoreLabel);
    entry.highscoreValue = AddLabel(root, layout.highscore);
    entry.friendPlate =
        menuCanvas.AddPicture(root, friendPlatePicture, layout.friendPlate, menu_depth::picture)
            .Object();
    // Both labels are children of the plate, so that they can be shown and hidden together with
    // it.
    entry.friendLabel = AddLabel(*entry.friendPlate, layout.friendName);
    entry.friendScore = AddLabel(*entry.friendPlate, layout.friendScore);
    return entry;
}

WorldTourContainer AddWorldTour(SceneObject& parent) {
    SceneObject& root = parent.AddChild("WorldTour");
    const Rect badge = map_layout::badges.at(Levels::levelIdMultilane);

    WorldTourContainer entry;
    entry.button = menuCanvas.AddButton(root, tourPicture, map_layout::tourButton,
                                        Game::LocalizedText(LEVELSELECT_WORLDTOUR_BUTTON),
                                        map_layout::tourName.size);
    // A continent's badge is fixed, but the tour's is left blank like its stars.
    entry.logo = AddBlank(root, badge, badgeDepth);
    entry.stars = AddBlank(root, badge, starsDepth);
    entry.lockSymbol = AddLock(root, map_layout::tourLock);
    AddLabel(root, LEVELSELECT_WORLDTOUR_HEADER, map_layout::tourHeader);
    entry.ranking = AddLabel(root, map_layout::tourRank);
    AddLabel(root, LEVELSELECT_HIGHSCORE, map_layout::tourHighscoreLabel);
    entry.highscoreValue = AddLabel(root, map_layout::tourHighscore);
    return entry;
}

// Adds two shades with different tasks. The one at the default depth of 0.5 covers the whole
// screen, dialogues included; the one at 3.5 darkens the map, whose parts lie at 4 and beyond, and
// leaves a dialogue at 3 bright.
LevelSelector::Meshes AddMeshes(SceneObject& root) {
    AddMenuStage(root, mapPicture);
    menuCanvas.AddPicture(root, coinPicture, map_layout::moneyCoin, dialogueDepth);
    LevelSelector::Meshes meshes{
        .worldTourContainer = AddWorldTour(root),
        .backButton = menuCanvas.AddButton(root, backButtonPicture, backButtonArea),
        // The purse stays bright beside the price.
        .moneyCounter = AddLabel(root, map_layout::money, dialogueDepth),
        .sceneOverlay = AddShade(root),
        .dialogueOverlay = AddShade(root, dimmingDepth),
    };
    for (int continent = 0; continent < Levels::continentCount; ++continent)
        meshes.continentContainers.at(continent) = AddContinent(root, continent);
    return meshes;
}

LevelSelector::Pictures LoadPictures() {
    // An entry button has a second set of pictures for its locked state, found by a suffix:
    // interface/button_bar goes with interface/button_bar_locked.
    const auto loadEntryButton = [](std::string_view picture) {
        return LevelSelector::Pictures::EntryButton{
            ButtonPictures::Load(picture), ButtonPictures::Load(fmt::format("{}_locked", picture))};
    };
    LevelSelector::Pictures pictures{
        .background = Assets::LoadTexture(mapPicture),
        .back = ButtonPictures::Load(backButtonPicture),
        .continentButton = loadEntryButton(barPicture),
        .worldTourButton = loadEntryButton(tourPicture),
        .entryPlate = Assets::LoadTexture(platePicture),
        .friendPlate = Assets::LoadTexture(friendPlatePicture),
        .treasureMapIcon = Assets::LoadTexture(questPicture),
        .coin = Assets::LoadTexture(coinPicture),
    };
    // The badges are indexed by continent from 0, like the mesh containers.
    for (int continent = 0; continent < Levels::continentCount; ++continent)
        pictures.badges.at(continent) = Assets::LoadTexture(BadgePicture(continent));
    return pictures;
}

} // namespace

void BuildLevelSelect(const SceneSettings& settings) {
    AddMenuMusic();
    auto& map = Scene::AddObject("Map").Add<LevelSelector>();
    map.useMeshGUI = settings.useMeshGUI;
    map.ratingPictures = LoadRatingPictures();
    if (settings.useMeshGUI)
        map.meshes = AddMeshes(map.Object());
    else
        map.pictures = LoadPictures();
    // Takes the rating pictures loaded above, so it cannot move ahead of them.
    map.ratings = AddRatingOverlay(settings, map.ratingPictures);
    map.preview = AddLevelPreview(settings);
    // The map and the preview refer to each other. AddLevelPreview does not know the map, so the
    // way back is set here, once the preview exists.
    map.preview->levels = map;
}

} // namespace fangrove
