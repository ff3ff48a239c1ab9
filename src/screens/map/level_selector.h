#pragma once

#include "game/levels.h"
#include "gui/mesh_button.h"
#include "screens/map/level_standing.h"
#include "screens/map/rating_pictures.h"
#include "screens/menu_drawing.h"

#include <array>

namespace fangrove {

class LevelPreview;
class RatingOverlay;

/// The mesh objects that every entry of the map has.
struct EntryContainer {
    Handle<MeshButton> button;
    Handle<Renderer> logo;
    Handle<Renderer> stars;
    Handle<BitmapMeshText> highscoreValue;
    Handle<SceneObject> lockSymbol;
};

struct ContinentContainer : EntryContainer {
    Handle<SceneObject> treasureMap;
    /// The two texts lie under it.
    Handle<SceneObject> friendPlate;
    Handle<BitmapMeshText> friendLabel;
    Handle<BitmapMeshText> friendScore;
};

struct WorldTourContainer : EntryContainer {
    Handle<BitmapMeshText> ranking;
};

/// The world map, where a level is chosen. Its two drawing paths are in level_selector_mesh.cpp and
/// level_selector_immediate.cpp.
class LevelSelector : public MenuScreen {
public:
    struct Meshes {
        /// By continent index.
        std::array<ContinentContainer, Levels::continentCount> continentContainers;
        WorldTourContainer worldTourContainer;
        Handle<MeshButton> backButton;
        Handle<BitmapMeshText> moneyCounter;
        Handle<Renderer> sceneOverlay;
        Handle<Renderer> dialogueOverlay;
    };

    struct Pictures {
        struct EntryButton {
            ButtonPictures unlocked;
            ButtonPictures locked;
        };

        TexturePtr background;
        ButtonPictures back;
        EntryButton continentButton;
        EntryButton worldTourButton;
        /// By continent index.
        std::array<TexturePtr, Levels::continentCount> badges;
        TexturePtr entryPlate;
        TexturePtr friendPlate;
        TexturePtr treasureMapIcon;
        TexturePtr coin;
    };

    bool useMeshGUI = true;
    Meshes meshes;
    /// For the immediate path.
    Pictures pictures;
    RatingPictures ratingPictures;
    Handle<LevelPreview> preview;
    Handle<RatingOverlay> ratings;

    /// As it stood when the map opened, so that a price never changes under the player's finger.
    int GetContinentPrice(int continentIndex) const { return continentPrices.at(continentIndex); }
    /// Takes the saved prices, and asks the server for those of the next visit.
    void UpdateContinentPrices();

    /// Plays the level, or offers it for sale.
    void ClickedLevel(int levelId);
    void ClickedBackButton();
    /// Begins the run, and the fade-out into it.
    void FadeToLevel(int levelId);
    /// By way of the introduction, the first time.
    static void GoToContinent();

    /// In GUI pixels: a level's badge, and the mark that it holds a treasure.
    static Rect GetBadgeRect(int levelId);
    static Rect GetMapRect(int levelId);
    /// The badge's centre on the 480x320 screen.
    static Vec2 BadgePosition(int levelId);

    /// The World Tour's rating, from 0 to 20, is shown as one of four badges with up to five stars.
    static int GetObtainedWorldTourRank();
    static int GetDisplayedWorldTourRank();
    static int GetDisplayedWorldTourStars();
    const TexturePtr& GetDisplayedWorldTourBadge() const;

    const Button& LevelButton(int levelId) const { return levelBtns.at(levelId); }
    const Button& BackButton() const { return backBtn; }
    /// False while the preview or a new rating is shown, and once the player has chosen.
    bool TakesTouches() const;

private:
    /// How dark the map is behind the open preview.
    static constexpr float previewDimming = 0.75F;

    void Start() override;
    void Update() override;
    void MenuUpdate() override;
    void ButtonClicked(const Button& btn) override;
    void OnGUI() override;

    void UpdateMeshGUI() const;
    void UpdateEntry(const EntryContainer& entry, int levelId, const LevelStanding& standing) const;
    void UpdateContinent(int levelId) const;

    void DrawContinent(int levelId) const;
    void DrawWorldTour() const;
    void DrawBadge(int levelId, const TexturePtr& badge, int stars) const;
    void DrawEntryButton(Rect area, int levelId, const Pictures::EntryButton& looks,
                         bool unlocked) const;

    std::array<int, Levels::continentCount> continentPrices{};
    /// By level id.
    std::array<BasicButton, Levels::NUM_LEVEL_ID> levelBtns;
    BasicButton backBtn;
    bool fadeOutToContinent = false;
};

} // namespace fangrove
