#pragma once

#include "game/levels.h"
#include "gui/mesh_button.h"
#include "screens/menu_drawing.h"

#include <array>

namespace fangrove {

/// The mesh path's objects.
struct StatsContainer {
    /// By type id.
    std::array<Handle<BitmapMeshText>, speciesCount> snakeCounts;
    Handle<MeshButton> backButton;
    /// These two stand side by side, and are hidden in favour of the one in the centre.
    Handle<MeshButton> achievementLeftButton;
    Handle<MeshButton> leaderboardButton;
    Handle<MeshButton> achievementCenterButton;
    Handle<BitmapMeshText> treasureCountText;
    Handle<BitmapMeshText> worldTourTitleText;
    Handle<Renderer> fadeOverlay;
};

/// The catches of each species, the treasures found and the World Tour rank.
class StatsMenu : public MenuScreen {
public:
    static constexpr Rect achievementsArea{170, 273, 140, 35.5F};
    /// The immediate path's button is slimmer than its hit rectangle.
    static constexpr Rect achievementsDisplayAreaCenter{170, 281, 140, 19.5F};
    static constexpr Label treasuresLabel{240, 232, TextAnchor::UpperCenter, 15, 0.15F, 440};
    static constexpr Label rankLabel{240, 256, TextAnchor::UpperCenter, 15, 0.15F, 440};
    static constexpr Label achievementsCaption =
        Label::CenteredOn(achievementsDisplayAreaCenter, 16, 0.11F);

    /// A column to each continent: its two snakes, then its spider.
    static Rect PortraitArea(int typeId);
    static Label CountLabel(int typeId);

    bool useMeshGUI = true;
    StatsContainer meshElements;

    /// The immediate path. The portraits are by type id.
    TexturePtr backgroundTex;
    std::array<TexturePtr, speciesCount> portraits;
    TexturePtr portraitFrame;
    ButtonPictures achievementsPictures;
    ButtonPictures backPictures;

    const Button& BackButton() const { return backBtn; }
    const Button& AchievementsButton() const { return achievementsBtnCenter; }

private:
    void Start() override;
    void Update() override;
    void MenuUpdate() override;
    void ButtonClicked(const Button& btn) override;
    void OnGUI() override;
    void SetupMeshGUI() const;

    BasicButton backBtn;
    BasicButton achievementsBtnCenter;
};

} // namespace fangrove
