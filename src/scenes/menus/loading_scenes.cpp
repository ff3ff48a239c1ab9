/*
 * Builds the black scene, the loading scene that leads to a continent, and the loading screen that
 * covers a continent once its level exists. The last two show the same card, a picture with lines
 * of text chosen by continent. With the mesh interface the card and the status become scene
 * objects made by AddCardMeshes and AddStatusMeshes; without it, the screens are given textures
 * instead.
 */
#include "scenes/menus/loading_scenes.h"

#include "game/game.h"
#include "platform/assets/assets.h"
#include "platform/scene/scene.h"
#include "scenes/continent/continent_scene.h"
#include "scenes/menus/menu_parts.h"
#include "scenes/menus/menu_scenes.h"
#include "screens/loading/black_scene.h"
#include "screens/loading/loading_scene.h"

namespace fangrove {
namespace {

// The greater the depth, the farther back a part lies: the black cover at 2, then the picture, the
// panels and the text at 1. Values that changed this order would let the cover hide the picture or
// a panel hide its text.
constexpr float coverDepth = 2;
constexpr float pictureDepth = 1.8F;
constexpr float panelDepth = 1.4F;
constexpr float textDepth = 1;
/// Hides the continent on a screen that the picture does not fill.
constexpr Rect everywhere{-1760, -1840, 4000, 4000};
// Position first, then width and height. Its middle is at x = 130 + 110 = 240, the same as that of
// the cover above, -1760 + 2000.
constexpr Rect statusPanelArea{130, 103, 220, 30};
constexpr std::string_view panelPicture = "interface/panel";

// Reads the build settings from the running Game, so the controller must exist before any card is
// made. A continent index outside the list throws from at().
std::string CardPicture(int continentIndex) {
    return BuildSetup(Game::GetInstance()->build).GetAssetLanguage().loading.at(continentIndex);
}

LoadingCard LoadCard(int continentIndex) {
    return {continentIndex, Assets::LoadTexture(CardPicture(continentIndex))};
}

SceneObject& AddCardMeshes(const Canvas& canvas, SceneObject& parent, const LoadingCard& card) {
    SceneObject& root = parent.AddChild("LoadingCard");
    canvas.AddPicture(root, CardPicture(card.continentIndex), Canvas::wide, pictureDepth);
    canvas.AddPanel(root, panelPicture, card.PanelArea(), panelDepth, 10);
    // Each line pairs a text with the label that places it, so the card itself decides how many
    // lines there are.
    for (const auto& [text, label] : card.Lines())
        AddLabel(root, text, label, textDepth, canvas);
    return root;
}

// A root of its own, apart from the card's, lets the status be handled without touching the
// picture.
SceneObject& AddStatusMeshes(const Canvas& canvas, SceneObject& parent, TextKey status) {
    SceneObject& root = parent.AddChild("LoadingStatus");
    canvas.AddPanel(root, panelPicture, statusPanelArea, panelDepth, 8);
    AddLabel(root, status, LoadingCard::status, textDepth, canvas);
    return root;
}

} // namespace

void BuildBlackScene(const SceneSettings& /*settings*/) {
    Scene::AddObject("BlackScene").Add<BlackScene>().statusTexture =
        Assets::LoadTexture(loadingMarkPicture);
}

void BuildLoadingScene(const SceneSettings& settings, int continentIndex) {
    auto& loading = Scene::AddObject("Loading").Add<LoadingScene>();
    // The index is used for the scene's name, the card and the models alike, so what is loaded
    // ahead belongs to the continent that follows.
    loading.sceneToLoad = continentSceneNames.at(continentIndex);
    loading.useMeshGUI = settings.useMeshGUI;
    // Set before the meshes below, which take their panel area and lines from this card.
    loading.card = LoadCard(continentIndex);
    loading.modelsAhead = ContinentModelPaths(continentIndex);
    if (settings.useMeshGUI) {
        menuCanvas.AddCamera();
        AddCardMeshes(menuCanvas, loading.Object(), loading.card);
        AddStatusMeshes(menuCanvas, loading.Object(), TextKey::LOADING_INPROGRESS);
    } else {
        loading.statusTexture = Assets::LoadTexture(loadingMarkPicture);
    }
}

// The screen is an object of its own, while its meshes hang from `parent`. Without the mesh
// interface, neither `canvas` nor `parent` is used and both mesh roots stay unset.
ProlongedLoadingScreen& AddProlongedLoadingScreen(const Canvas& canvas, SceneObject& parent,
                                                  int continentIndex, bool useMeshGUI) {
    auto& screen = Scene::AddObject("ProlongedLoadingScreen").Add<ProlongedLoadingScreen>();
    screen.card = LoadCard(continentIndex);
    if (useMeshGUI) {
        screen.loadingMeshGUIScreenRoot = AddCardMeshes(canvas, parent, screen.card);
        // The cover is added under the card's root and so belongs to the card, not to the status.
        canvas.AddFill(*screen.loadingMeshGUIScreenRoot, Color::Black(), everywhere, coverDepth);
        screen.loadingMeshGUIStatusRoot =
            AddStatusMeshes(canvas, parent, TextKey::LOADING_COMPLETE);
    } else {
        screen.statusTexture = Assets::LoadTexture("interface/loading_ready");
    }
    return screen;
}

} // namespace fangrove
