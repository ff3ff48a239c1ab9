#pragma once

#include "game/text/text_key.h"
#include "gui/mesh_button.h"
#include "gui/mesh_gui_element.h"
#include "screens/menu_drawing.h"

#include <array>

namespace fangrove {

/// Story, statistics, credits and play, and the offer of coins for a like.
class MainMenu : public MenuScreen {
public:
    enum Choice { Story, Stats, Credits, Play, choiceCount };

    struct Entry {
        Rect area;
        TextKey caption;
        std::string_view picture = "interface/button_menu";
        float captionSize = 17;
        float captionScale = 0.125F;
    };

    /// By Choice.
    static const std::array<Entry, choiceCount> entries;
    static constexpr Rect likeOfferArea{164, 232, 156, 32};

    /// The next menu fades in from the splash picture, not from black.
    static inline bool cameFromSplashScreen = false;

    bool useMeshGUI = false;
    TexturePtr splashTex;

    /// The mesh path.
    std::array<Handle<MeshButton>, choiceCount> meshButtons;
    Handle<MeshGUIElement> facebookMesh;
    Handle<Renderer> blackOverlay;

    /// The immediate path.
    TexturePtr backgroundTex;
    std::array<ButtonPictures, choiceCount> buttonPictures;
    TexturePtr facebookTex;
    TexturePtr coinTex;

    const Button& ButtonFor(Choice choice) const { return choiceBtns.at(choice); }
    const Button& LikeButton() const { return facebookBtn; }
    static bool ShowFacebookLikeButton();

private:
    void Start() override;
    void Update() override;
    void MenuUpdate() override;
    void ButtonClicked(const Button& btn) override;
    void OnGUI() override;

    void ClickedPlay();
    void FadeToScene(std::string sceneName);
    void UpdateMeshGUI() const;
    void DrawLikeOffer() const;

    std::array<BasicButton, choiceCount> choiceBtns;
    BasicButton facebookBtn;
    TexturePtr fadeInTex;
    TexturePtr facebookBtnBgTex = CreateTexture(Color::Black(0.5F));
};

} // namespace fangrove
