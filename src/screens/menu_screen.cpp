/*
 * Runs the clocks of a screen's fades and turns pointer input into clicks. Update advances both
 * fade timers, fades the sound and then calls MenuUpdate, from which a derived screen can run a
 * button pass that ends in ButtonClicked. The fade opacities come from those timers, and a
 * button's pressed look from pressedBtn and hoveredBtn, so drawing needs no state of its own.
 */
#include "screens/menu_screen.h"

#include "game/game.h"
#include "game/rez.h"
#include "platform/core/time.h"
#include "platform/draw/gui.h"
#include "platform/draw/screen.h"
#include "platform/input/input.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_object.h"

namespace fangrove {
namespace {

using Button = MenuScreen::Button;

const Button* ButtonUnderPointer(std::span<const Button* const> list) {
    // The pointer's y counts from the bottom and button rectangles from the top, hence the flip:
    // on a screen 640 high, a pointer at y 600 tests at 40.
    const Vec2 point(Input::PointerPosition().x, Screen::Height() - Input::PointerPosition().y);
    const Button* found = nullptr;
    for (const Button* button : list)
        if (button->IsEnabled() && MenuScreen::WithinButton(*button, point))
            found = button;
    return found;
}

} // namespace

void MenuScreen::Start() {
    blackTexture = CreateBlackTexture();
    InitializeMenu();
}

void MenuScreen::InitializeMenu() {
    sceneFadeInTimer = 0;
    // Adding frame times to negative infinity leaves it unchanged, so the fade-out stands still at
    // opacity 0 until the timer is set to a finite value.
    sceneFadeOutTimer = -infinity;
    pressedBtn = hoveredBtn = nullptr;
}

void MenuScreen::Update() {
    // A framePause of 10 passes over nine updates and lets the tenth run, after which it rests at
    // 1. The timers wait too, so the fade-in is not used up during the pause.
    if (framePause > 1) {
        --framePause;
        return;
    }
    sceneFadeInTimer += Time::Delta();
    sceneFadeOutTimer += Time::Delta();
    FadeSceneSound();
    MenuUpdate();
}

void MenuScreen::FadeSceneSound() const {
    if (!fadesOutOfScene || !IsFadingOut())
        return;
    // Squared, the fade sounds even to the ear and its last frame is too faint to click.
    const float left = 1 - FadeOutOpacity();
    // Halfway through the fade-out, left is 0.5 and the volume 0.25.
    Scene::SetSoundVolume(left * left);
}

void MenuScreen::CheckButtonList(std::span<const Button* const> list) {
    touched = Input::AnyHeld();
    // A button that is disabled while held loses its press, so the release cannot click it.
    if (pressedBtn && !pressedBtn->IsEnabled())
        pressedBtn = nullptr;
    // Looked up only while held, so on release hoveredBtn still names what the finger was last
    // over, which the click test below compares.
    if (touched)
        hoveredBtn = ButtonUnderPointer(list);

    if (Input::AnyWentDown() && pressedBtn != hoveredBtn) {
        pressedBtn = hoveredBtn;
        if (pressedBtn)
            Game::GetInstance()->PlayButtonPress();
    }

    if (!touched) {
        // The press is cleared before ButtonClicked runs, so a second pass finds nothing to
        // release. A finger that slid off leaves hoveredBtn different from the pressed button, and
        // no click follows.
        const Button* released = std::exchange(pressedBtn, nullptr);
        if (released && released == hoveredBtn)
            ButtonClicked(*released);
    }
}

void MenuScreen::DrawBlackOverlay() const {
    TryDrawFadeOverlay(FadeInOpacity(), blackTexture);
    TryDrawFadeOverlay(FadeOutOpacity(), blackTexture);
}

void MenuScreen::DrawButton(const Button& btn, const TexturePtr& pressedTex,
                            const TexturePtr& normalTex) const {
    DrawButton(btn.GetRect(), btn, pressedTex, normalTex);
}

void MenuScreen::DrawButton(Rect area, const Button& btn, const TexturePtr& pressedTex,
                            const TexturePtr& normalTex) const {
    Gui::DrawTexture(area, DisplayButtonPressed(btn) ? pressedTex : normalTex);
}

void MenuScreen::TryDrawFadeOverlay(float opacity, const TexturePtr& tex) {
    TryDrawFadeOverlay(opacity, tex, Rez::RectCoveringEntireScreen());
}

void MenuScreen::TryDrawFadeOverlay(float opacity, const TexturePtr& tex, Rect r) {
    if (opacity > 0)
        Gui::DrawTexture(r, tex, Color::White(opacity));
}

Rect MenuScreen::FillBorder(Rect r, float b, const TexturePtr& borderTex) {
    const Rect inside = Inside(r, b);
    // The top and bottom strips take the full width and the sides only the inner height, so no
    // corner is drawn twice, which would show with a translucent texture.
    Gui::DrawTexture({r.x, r.y, r.width, b}, borderTex);
    Gui::DrawTexture({r.x, inside.YMax(), r.width, b}, borderTex);
    Gui::DrawTexture({r.x, inside.y, b, inside.height}, borderTex);
    Gui::DrawTexture({inside.XMax(), inside.y, b, inside.height}, borderTex);
    return inside;
}

void MenuScreen::FillCenteredCrop(Rect r, const TexturePtr& tex, float texRatio) {
    // How many times wider the area is than the texture, in proportion. An area of 200 by 100 and
    // a square texture give 2, so the full width and the middle half of the height are shown.
    // Neither the area's height nor texRatio may be 0.
    const float widening = r.width / r.height / texRatio;
    const Vec2 shown = widening > 1 ? Vec2(1, 1 / widening) : Vec2(widening, 1);
    Gui::DrawTexture(r, tex, Rect::Centered(Vec2(0.5F), shown));
}

// Unlike ShowAtOpacity, this keeps the object active at opacity 0 and does not clamp the alpha.
void MenuScreen::DisplayMeshGUI(Renderer& render, float opacity) {
    render.Object().SetActive(true);
    render.OwnMaterial().color.a = opacity;
}

void MenuScreen::DisplayTextGUI(BitmapMeshText& textMesh, float opacity) {
    textMesh.Object().SetActive(true);
    textMesh.UpdateOpacity(opacity);
}

void MenuScreen::DisplayTextGUI(BitmapMeshText& textMesh, std::string txt, float opacity) {
    textMesh.Text = std::move(txt);
    DisplayTextGUI(textMesh, opacity);
}

} // namespace fangrove
