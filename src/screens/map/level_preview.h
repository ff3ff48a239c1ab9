#pragma once

#include "game/levels.h"
#include "gui/mesh_button.h"
#include "gui/mesh_gui_element.h"
#include "screens/menu_drawing.h"

#include <array>
#include <cstdint>

namespace fangrove {

class LevelSelector;

/// The panel that slides down over the map to sell a locked level. It is enabled while it shows.
class LevelPreview : public MenuScreen {
public:
    /// At rest, on the 480x320 screen.
    static constexpr Rect panelArea{105.882355F, 40, 268.2353F, 240};
    static constexpr Rect itemArea{109.882355F, 221.49019F, 260.2353F, 54.50981F};
    static constexpr Rect unlockArea{270.11765F, 230.24509F, 92, 37};
    static constexpr Rect backArea{89.882355F, 24, 32, 32};
    static constexpr Rect playArea{184.5F, 226.74509F, 111, 44};
    static constexpr Label unlockCaption = Label::CenteredOn(unlockArea, 17, 0.125F);
    static constexpr Label playCaption = Label::CenteredOn(playArea, 23, 0.18F);
    // The meshes. The coin stays where it is placed, and the price ends just short of it.
    static constexpr Label descriptionLabel{190, 239, TextAnchor::MiddleCenter, 14, 0.12F, 142};
    static constexpr float coinSize = 14;
    static constexpr Rect priceCoin{231, 259 - coinSize / 2, coinSize, coinSize};
    static constexpr Label priceLabel{
        priceCoin.x - 2, priceCoin.y + coinSize / 2, TextAnchor::MiddleRight, 20, 0.12F, 120};
    // The GUI pass writes the description just above one point, and the price a little to its left
    // just below it, with a coin after the price.
    static constexpr Label offerDescription{.x = 182.94118F,
                                            .y = 248.74509F,
                                            .anchor = TextAnchor::LowerCenter,
                                            .scale = 0.12F,
                                            .justify = Justification{0.5F, 1.3F}};
    static constexpr float offerPriceX = offerDescription.x - 6;
    /// Only a price of ten digits, the World Tour's sum of prices from the server, would pass the
    /// panel's edges; it shrinks to stay on the panel.
    static constexpr Label offerPrice{.x = offerPriceX,
                                      .y = offerDescription.y,
                                      .anchor = TextAnchor::UpperCenter,
                                      .scale = 0.12F,
                                      .maxWidth = 2 * (offerPriceX - panelArea.x),
                                      .justify = Justification{0.5F, -0.2F}};
    static constexpr float offerCoinSize = 12;

    struct Meshes {
        /// Its renderer shows the level's picture, and everything else lies under it.
        Handle<MeshGUIElement> previewGUI;
        Handle<SceneObject> buyBg;
        Handle<SceneObject> playBg;
        Handle<MeshButton> backBtnMesh;
        Handle<MeshButton> buyBtnMesh;
        Handle<MeshButton> playBtnMesh;
        Handle<BitmapMeshText> description;
        Handle<BitmapMeshText> price;
        Handle<Renderer> coin;
    };

    struct Pictures {
        TexturePtr frame;
        TexturePtr coin;
        ButtonPictures unlock;
        ButtonPictures back;
        ButtonPictures play;
    };

    Handle<LevelSelector> levels;
    /// By level id.
    std::array<TexturePtr, Levels::NUM_LEVEL_ID> previewTexes;
    /// Empty in the immediate path.
    Meshes meshes;
    Pictures pictures;

    LevelPreview();

    void Show(int level);
    /// From 0, closed, to 1, open.
    float ComputeOpacity() const { return (1 - FadeInOpacity()) * (1 - FadeOutOpacity()); }
    /// For the World Tour, that of every continent still locked; the sum may not fit an int.
    std::int64_t GetLevelPrice() const;
    const std::string& GetDescriptionText() const;
    /// In pixels: 0 when open, and minus the screen's height when closed.
    float GetSlideOffsetY() const;
    /// Where pixels of the panel at rest are now.
    Rect SlideRect(Rect r) const;
    void TryDrawOverlay() const;

    bool IsLevelUnlockEnabled() const { return !IsUnlocked(); }
    bool IsPlayInsideButtonEnabled() const { return IsUnlocked(); }
    /// Without the coins it does nothing.
    void ClickedUnlockLevelButton() const;
    void ClickedPlayButton();

    const Button& UnlockButton() const { return unlockLevelBtn; }
    const Button& BackButton() const { return backBtn; }
    const Button& PlayButton() const { return playInsideBtn; }

private:
    /// Moves with the panel.
    class SlidingButton : public BasicButton {
    public:
        SlidingButton(Rect area, const LevelPreview& preview, Switch enabled = {});
        Rect GetRect() const override;

    private:
        const LevelPreview& preview;
    };

    void Update() override;
    void MenuUpdate() override;
    void ButtonClicked(const Button& btn) override;

    bool IsUnlocked() const;
    bool IsAffordable() const;
    void UpdateMeshGUI() const;
    void DrawOffer(float down) const;

    int levelId = Levels::levelIdNorthAmerica;
    SlidingButton unlockLevelBtn{unlockArea, *this, [this] { return IsLevelUnlockEnabled(); }};
    SlidingButton backBtn{backArea, *this};
    SlidingButton playInsideBtn{playArea, *this, [this] { return IsPlayInsideButtonEnabled(); }};
    TexturePtr itemShade = CreateTexture(Color::Black(0.5F));
};

} // namespace fangrove
