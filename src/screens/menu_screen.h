#pragma once

#include "gui/bitmap_mesh_text.h"

#include <algorithm>
#include <functional>
#include <span>
#include <vector>

namespace fangrove {

/// Base of every screen that the player navigates: fades from and to black, and rectangles that a
/// press and release turns into a click. Rectangles are GUI pixels, from the top left.
class MenuScreen : public Component {
public:
    class Button {
    public:
        virtual ~Button() = default;
        virtual Rect GetRect() const = 0;
        virtual bool IsEnabled() const = 0;
    };

    /// Asked at every hit test.
    using Switch = std::function<bool()>;

    class BasicButton : public Button {
    public:
        BasicButton() = default;
        /// Without a switch it is always enabled.
        explicit BasicButton(Rect r, Switch s = {}) : r(r), s(std::move(s)) {}

        Rect GetRect() const override { return r; }
        bool IsEnabled() const override { return !s || s(); }

    private:
        Rect r;
        Switch s;
    };

    /// The update on which the screen first runs.
    int framePause = 10;
    float sceneFadeInDuration = 0.25F;
    float sceneFadeOutDuration = 0.5F;
    /// The fade-out leads to another scene, so the scene's sounds fade out with the picture.
    bool fadesOutOfScene = true;

    bool IsFadingOut() const { return sceneFadeOutTimer != -infinity; }
    bool IsPressingButton() const { return pressedBtn != nullptr; }
    /// The finger went down on it and is still over it.
    bool DisplayButtonPressed(const Button& btn) const {
        return &btn == pressedBtn && &btn == hoveredBtn;
    }
    /// The default buttons, in hit-test order.
    std::span<const Button* const> Buttons() const { return buttons; }

    // For the GUI pass.

    /// The fade-in, then the fade-out.
    void DrawBlackOverlay() const;
    void DrawButton(const Button& btn, const TexturePtr& pressedTex,
                    const TexturePtr& normalTex) const;
    void DrawButton(Rect area, const Button& btn, const TexturePtr& pressedTex,
                    const TexturePtr& normalTex) const;
    /// Draws nothing at opacity 0.
    static void TryDrawFadeOverlay(float opacity, const TexturePtr& tex);
    static void TryDrawFadeOverlay(float opacity, const TexturePtr& tex, Rect r);
    /// Draws a frame `b` thick and returns what lies inside it.
    static Rect FillBorder(Rect r, float b, const TexturePtr& borderTex);
    /// Covers `r` with the middle of a texture whose width over its height is `texRatio`.
    static void FillCenteredCrop(Rect r, const TexturePtr& tex, float texRatio);

    // For meshes: each shows its object, at an opacity.

    static void DisplayMeshGUI(Renderer& render, float opacity);
    static void DisplayTextGUI(BitmapMeshText& textMesh, float opacity);
    static void DisplayTextGUI(BitmapMeshText& textMesh, std::string txt, float opacity);

    static TexturePtr CreateBlackTexture() { return CreateTexture(Color::Black()); }
    static TexturePtr CreateTexture(Color c) { return Texture::Solid(c); }
    static Rect Inside(Rect r, float b) {
        return {r.x + b, r.y + b, r.width - 2 * b, r.height - 2 * b};
    }
    static bool WithinButton(const Button& btn, Vec2 p) { return btn.GetRect().Contains(p); }

protected:
    /// A screen that overrides this calls it first.
    void Start() override;
    /// Waits out the frame pause, then advances the fades and calls MenuUpdate.
    void Update() override;
    virtual void MenuUpdate() = 0;
    virtual void ButtonClicked(const Button& /*btn*/) {}

    void InitializeMenu();
    void CheckDefaultButtons() { CheckButtonList(buttons); }
    /// One button pass. Where enabled buttons overlap, the last in the list wins. A second pass in
    /// the same frame repeats neither the press nor the click.
    void CheckButtonList(std::span<const Button* const> list);
    bool HasFadedOut() const { return sceneFadeOutTimer > sceneFadeOutDuration; }
    /// How much of the screen each fade hides, and the two together.
    float FadeInOpacity() const { return 1 - Clamp01(sceneFadeInTimer / sceneFadeInDuration); }
    float FadeOutOpacity() const { return Clamp01(sceneFadeOutTimer / sceneFadeOutDuration); }
    float FadeOpacity() const { return std::max(FadeInOpacity(), FadeOutOpacity()); }
    /// Once a frame, after the fade-out has advanced.
    void FadeSceneSound() const;

    TexturePtr blackTexture;
    /// Positive infinity for no fade-in.
    float sceneFadeInTimer = 0;
    /// Set it to 0 to begin the fade-out.
    float sceneFadeOutTimer = -infinity;
    bool touched = false;
    const Button* pressedBtn = nullptr;
    const Button* hoveredBtn = nullptr;
    /// The screen owns the buttons, usually as members.
    std::vector<const Button*> buttons;
};

} // namespace fangrove
