/*
 * Builds the two dialogues that open over the world map: the preview of a level and the panels
 * that show a rating. Each builder adds a scene object with its screen component, loads the
 * pictures the screen needs and, if the settings ask for meshes, lays out the mesh parts and hides
 * them. A smaller depth is nearer to the viewer, so a dialogue's parts stack in front of its own
 * panel. The rating overlay's pictures are loaded in both modes, since its mesh panels take their
 * textures from them.
 */
#include "scenes/menus/map_dialogues.h"

#include "game/game.h"
#include "platform/assets/assets.h"
#include "platform/scene/scene.h"
#include "scenes/menus/menu_parts.h"

namespace fangrove {
namespace {

using enum TextKey;

constexpr std::string_view framePicture = "interface/preview_frame";
constexpr std::string_view unlockPicture = "interface/button_menu";
constexpr std::string_view playPicture = "interface/button_play";
constexpr Color itemShade = Color::Black(0.92F);

/// Counts forwards from a dialogue's own panel.
constexpr float Forward(int layer) {
    // Each layer comes 0.3 nearer: layer 0 is at 3, layer 1 at 2.7 and layer 3 at 2.1.
    return dialogueDepth - 0.3F * static_cast<float>(layer);
}

LevelPreview::Meshes AddPreviewMeshes(SceneObject& parent, std::string_view anyPreview) {
    // The buttons lay themselves out from the origin, so they join the panel afterwards.
    SceneObject& parts = Scene::AddObject("PreviewParts");
    // What belongs to buying and what belongs to playing hang on separate nodes, so either group
    // can be switched as a whole.
    SceneObject& buy = parts.AddChild("Buy");
    SceneObject& play = parts.AddChild("Play");
    // At 2.7 the shade lies between the preview picture at 3 and the frame at 2.4, so it darkens
    // the picture but not the frame.
    menuCanvas.AddFill(parts, itemShade, LevelPreview::itemArea, Forward(1));
    menuCanvas.AddPicture(parts, framePicture, LevelPreview::panelArea, Forward(2));

    const LevelPreview::Meshes meshes{
        .previewGUI =
            menuCanvas.AddElement(parent, anyPreview, LevelPreview::panelArea, Forward(0)),
        .buyBg = buy,
        .playBg = play,
        .backBtnMesh =
            menuCanvas.AddButton(parts, backButtonPicture, LevelPreview::backArea, Forward(3)),
        .buyBtnMesh = menuCanvas.AddButton(buy, unlockPicture, LevelPreview::unlockArea,
                                           Game::LocalizedText(LEVELPREVIEW_BUY),
                                           LevelPreview::unlockCaption.size, Forward(3)),
        .playBtnMesh = menuCanvas.AddButton(play, playPicture, LevelPreview::playArea,
                                            Game::LocalizedText(LEVELPREVIEW_PLAY),
                                            LevelPreview::playCaption.size, Forward(3)),
        .description = AddLabel(buy, LevelPreview::descriptionLabel, Forward(3)),
        .price = AddLabel(buy, LevelPreview::priceLabel, Forward(3)),
        .coin = menuCanvas.AddPicture(buy, coinPicture, LevelPreview::priceCoin, Forward(3)),
    };
    parts.SetParent(&meshes.previewGUI->Object());
    // Comes after the parts have joined the panel, so that they are hidden with it.
    meshes.previewGUI->Object().SetActiveWithDescendants(false);
    return meshes;
}

LevelPreview::Pictures LoadPreviewPictures() {
    return {
        .frame = Assets::LoadTexture(framePicture),
        .coin = Assets::LoadTexture(coinPicture),
        .unlock = ButtonPictures::Load(unlockPicture),
        .back = ButtonPictures::Load(backButtonPicture),
        .play = ButtonPictures::Load(playPicture),
    };
}

// Serves textures that are already loaded, where AddPicture takes a picture's name. The fill is
// white so as not to colour the texture.
Renderer& AddTexture(SceneObject& parent, TexturePtr texture, Rect area, int layer) {
    Renderer& renderer = menuCanvas.AddFill(parent, Color::White(), area, Forward(layer));
    renderer.OwnMaterial().texture = std::move(texture);
    return renderer;
}

// Reads the overlay's pictures, so they must be set first. The backing gets the background and
// then one empty picture per place, which makes it one longer than the earned list: with 3 places,
// 4 and 3.
RatingContainer AddRatingPanel(const RatingOverlay& overlay, int levelId) {
    const RatingLayout& layout = RatingLayout::Of(levelId);
    SceneObject& root = overlay.Object().AddChild("RatingPanel");
    RatingContainer panel{
        .root = root,
        .backing = {AddTexture(root, overlay.pictures.Background(levelId), layout.panel, 0)},
        .dimming = AddShade(root, dimmingDepth),
        .header = AddLabel(root, layout.header, Forward(1)),
    };
    for (int index = 0; index < layout.places; ++index) {
        const Rect area = layout.Place(index);
        panel.backing.emplace_back(AddTexture(root, overlay.pictures.EmptyPlace(levelId), area, 1));
        SceneObject& earned = menuCanvas.AddNode(root, "Earned", area.Center());
        // Layer 1 holds the empty place, so the earned pictures start in front of it at 2.4, and
        // each further one comes 0.3 nearer.
        int layer = 2;
        for (const TexturePtr& picture : overlay.pictures.Earned(levelId, index))
            AddTexture(earned, picture, area, layer++);
        panel.earned.emplace_back(earned);
    }
    root.SetActiveWithDescendants(false);
    return panel;
}

} // namespace

LevelPreview& AddLevelPreview(const SceneSettings& settings) {
    const AssetLanguage assets = BuildSetup(settings.build).GetAssetLanguage();
    auto& preview = Scene::AddObject("LevelPreview").Add<LevelPreview>();
    preview.SetEnabled(false);
    // Both tables are indexed by level id and need an entry for each id in the list.
    for (const int levelId : Levels::AllLevelIds)
        preview.previewTexes.at(levelId) = Assets::LoadTexture(assets.preview.at(levelId));
    if (settings.useMeshGUI)
        preview.meshes = AddPreviewMeshes(preview.Object(), assets.preview.front());
    else
        preview.pictures = LoadPreviewPictures();
    return preview;
}

RatingOverlay& AddRatingOverlay(const SceneSettings& settings, const RatingPictures& ratings) {
    auto& overlay = Scene::AddObject("RatingOverlay").Add<RatingOverlay>();
    overlay.audioAnnounce = AddSound(overlay.Object(), "rating_stars");
    overlay.pictures = {
        .continentBackground = Assets::LoadTexture("interface/rating_continent"),
        .worldTourBackground = Assets::LoadTexture("interface/rating_tour"),
        .starRevealed = Assets::LoadTexture("interface/star"),
        .starHidden = Assets::LoadTexture("interface/star_empty"),
        .badgeHidden = Assets::LoadTexture("interface/tour_badge_empty"),
        .ratings = ratings,
    };
    // Without meshes both panels stay unset.
    if (settings.useMeshGUI) {
        overlay.continentGUI = AddRatingPanel(overlay, Levels::levelIdNorthAmerica);
        overlay.worldtourGUI = AddRatingPanel(overlay, Levels::levelIdMultilane);
    }
    return overlay;
}

} // namespace fangrove
