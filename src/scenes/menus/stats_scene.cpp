/*
 * Builds the statistics screen, with a framed portrait and a count for each species, the treasure
 * and rank texts, and the buttons. BuildStats fills either the mesh elements or the menu's own
 * pictures, and both take the portraits by species id from the same names.
 */
#include "game/game.h"
#include "platform/assets/assets.h"
#include "platform/scene/scene.h"
#include "scenes/menus/menu_parts.h"
#include "scenes/menus/menu_scenes.h"
#include "screens/stats/stats_menu.h"

namespace fangrove {
namespace {

constexpr std::string_view framePicture = "interface/portrait_frame";
/// From the centre to either of two buttons that stand side by side.
constexpr float pairOffset = 76;

// The id must be a valid index into speciesAssetNames, as at() throws for any other.
std::string PortraitPicture(int typeId) {
    return std::string("pictures/portrait_").append(speciesAssetNames.at(typeId));
}

// The wide buttons share the size and height of the achievements button and differ only in how far
// they are moved sideways from it.
MeshButton& AddWideButton(SceneObject& root, TextKey caption, float fromCenter) {
    Rect area = StatsMenu::achievementsArea;
    area.x += fromCenter;
    return menuCanvas.AddButton(root, "interface/button_wide", area, Game::LocalizedText(caption),
                                StatsMenu::achievementsCaption.size);
}

StatsContainer AddMeshes(SceneObject& root) {
    AddMenuStage(root, leatherBackdrop);
    // Two arrangements are built at once: achievements and leaderboards side by side at -76 and
    // 76, which puts their centres 152 apart, and achievements alone in the middle. The screen can
    // so change between them without building anything.
    StatsContainer meshes{
        .backButton = menuCanvas.AddButton(root, backButtonPicture, backButtonArea),
        .achievementLeftButton =
            AddWideButton(root, TextKey::STATS_ACHIEVEMENTS_BUTTON, -pairOffset),
        .leaderboardButton = AddWideButton(root, TextKey::STATS_LEADERBOARDS_BUTTON, pairOffset),
        .achievementCenterButton = AddWideButton(root, TextKey::STATS_ACHIEVEMENTS_BUTTON, 0),
        .treasureCountText = AddLabel(root, StatsMenu::treasuresLabel),
        .worldTourTitleText = AddLabel(root, StatsMenu::rankLabel),
        .fadeOverlay = AddShade(root),
    };
    for (int typeId = 0; typeId < speciesCount; ++typeId) {
        // Portrait and frame fill the same area, with the frame at 5.5 in front of the portrait at
        // 6.
        const Rect area = StatsMenu::PortraitArea(typeId);
        menuCanvas.AddPicture(root, PortraitPicture(typeId), area, menu_depth::picture);
        menuCanvas.AddPicture(root, framePicture, area, menu_depth::frame);
        meshes.snakeCounts.at(typeId) = AddLabel(root, StatsMenu::CountLabel(typeId));
    }
    return meshes;
}

// The achievements button uses interface/button_bar here, not the interface/button_wide of the
// meshes.
void LoadPictures(StatsMenu& menu) {
    menu.backgroundTex = Assets::LoadTexture(leatherBackdrop);
    for (int typeId = 0; typeId < speciesCount; ++typeId)
        menu.portraits.at(typeId) = Assets::LoadTexture(PortraitPicture(typeId));
    menu.portraitFrame = Assets::LoadTexture(framePicture);
    menu.achievementsPictures = ButtonPictures::Load("interface/button_bar");
    menu.backPictures = ButtonPictures::Load(backButtonPicture);
}

} // namespace

void BuildStats(const SceneSettings& settings) {
    AddMenuMusic();
    auto& menu = Scene::AddObject("Stats").Add<StatsMenu>();
    menu.useMeshGUI = settings.useMeshGUI;
    if (settings.useMeshGUI)
        menu.meshElements = AddMeshes(menu.Object());
    else
        LoadPictures(menu);
}

} // namespace fangrove
