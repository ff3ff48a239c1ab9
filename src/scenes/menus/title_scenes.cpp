/*
 * Builds the splash, the main menu and the credits, each as one object with its screen component.
 * The splash and the menu's background depend on the build, through its AssetLanguage. The main
 * menu alone has two modes, and both take its buttons from MainMenu::entries.
 */
#include "game/game.h"
#include "platform/assets/assets.h"
#include "platform/scene/scene.h"
#include "scenes/menus/menu_parts.h"
#include "scenes/menus/menu_scenes.h"
#include "screens/credits/scrolling_credits_screen.h"
#include "screens/main_menu/main_menu.h"
#include "screens/start/start_scene.h"

namespace fangrove {
namespace {

constexpr std::string_view likePicture = "interface/like";
constexpr Rect likeIconArea{172, 238, 20, 20};
constexpr Label likeFirstLine{254, 242, TextAnchor::MiddleCenter, 11.5F, 0, 114};
constexpr float likeLineStep = 12;

// The icon and both lines are children of the offer's panel, so they belong to it when it is shown
// or hidden. The second line repeats the first one's layout 12 lower, at 254 instead of 242.
MeshGUIElement& AddLikeOffer(SceneObject& root) {
    auto& offer = menuCanvas.AddElement(root, "interface/panel", MainMenu::likeOfferArea,
                                        menu_depth::picture, 8);
    menuCanvas.AddPicture(offer.Object(), likePicture, likeIconArea, menu_depth::frame);
    offer.texts = {
        AddLabel(offer.Object(), TextKey::MAINMENU_FACEBOOKLIKE1, likeFirstLine),
        AddLabel(offer.Object(), TextKey::MAINMENU_FACEBOOKLIKE2,
                 likeFirstLine.Moved(0, likeLineStep)),
    };
    return offer;
}

void AddMeshes(MainMenu& menu, std::string_view background) {
    SceneObject& root = menu.Object();
    AddMenuStage(root, background);
    // The index of an entry is also the index of its button, so the order of MainMenu::entries
    // decides which choice a button stands for. LoadPictures keeps to the same order.
    for (int choice = 0; choice < MainMenu::choiceCount; ++choice) {
        const MainMenu::Entry& entry = MainMenu::entries.at(choice);
        menu.meshButtons.at(choice) = menuCanvas.AddButton(
            root, entry.picture, entry.area, Game::LocalizedText(entry.caption), entry.captionSize);
    }
    menu.facebookMesh = AddLikeOffer(root);
    // White, because the menu gives it the splash or a black picture.
    menu.blackOverlay = menuCanvas.AddFill(root, Color::White(), Canvas::wide, menu_depth::fade);
}

void LoadPictures(MainMenu& menu, std::string_view background) {
    menu.backgroundTex = Assets::LoadTexture(background);
    for (int choice = 0; choice < MainMenu::choiceCount; ++choice)
        menu.buttonPictures.at(choice) = ButtonPictures::Load(MainMenu::entries.at(choice).picture);
    menu.facebookTex = Assets::LoadTexture(likePicture);
    menu.coinTex = Assets::LoadTexture(coinPicture);
}

} // namespace

void BuildSplash(const SceneSettings& settings) {
    Scene::AddObject("Splash").Add<StartScene>().backgroundTex =
        Assets::LoadTexture(BuildSetup(settings.build).GetAssetLanguage().splashScreen);
}

void BuildMainMenu(const SceneSettings& settings) {
    const AssetLanguage assets = BuildSetup(settings.build).GetAssetLanguage();
    AddMenuMusic();
    auto& menu = Scene::AddObject("MainMenu").Add<MainMenu>();
    menu.useMeshGUI = settings.useMeshGUI;
    // Loaded in both modes, apart from the background, because the menu can still show the splash
    // over itself.
    menu.splashTex = Assets::LoadTexture(assets.splashScreen);
    if (settings.useMeshGUI)
        AddMeshes(menu, assets.mainMenuBackground);
    else
        LoadPictures(menu, assets.mainMenuBackground);
}

// Has the settings in its signature only to match the other builders.
void BuildCredits(const SceneSettings& /*settings*/) {
    Scene::AddObject("Credits").Add<ScrollingCreditsScreen>().creditsTexture =
        Assets::LoadTexture(leatherBackdrop);
}

} // namespace fangrove
