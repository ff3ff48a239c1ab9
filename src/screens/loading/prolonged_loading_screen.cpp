/*
 * Fades the loading card out after a touch, then disables itself and lets go of what it showed.
 * The mesh and immediate paths both take their strength from Opacity, which depends only on the
 * fadeout timer, and both stop showing the card once the component is disabled.
 */
#include "screens/loading/prolonged_loading_screen.h"

#include "game/game.h"
#include "platform/assets/assets.h"
#include "platform/core/time.h"
#include "platform/scene/scene_object.h"

namespace fangrove {
namespace {

constexpr Rect statusArea{135, 104.60457F, 210.375F, 26.994728F};
/// Under the wordless mark.
constexpr Label statusWords = LoadingCard::status.Moved(0, 24);

// Mesh texts take the opacity through their own method; other renderers get it as the alpha of
// their material's colour.
void FadeTree(SceneObject& root, float opacity) {
    for (Renderer* renderer : root.FindInDescendants<Renderer>()) {
        if (auto* text = renderer->Object().Find<BitmapMeshText>())
            text->UpdateOpacity(opacity);
        else
            renderer->OwnMaterial().color.a = opacity;
    }
}

} // namespace

void ProlongedLoadingScreen::Update() {
    // Before the first touch fadeout is minus infinity, so adding time leaves it there and Opacity
    // stays 1. Without the second test, each further touch would start the fade again.
    if (Game::IsTouched() && !HasBegunFadingOut())
        fadeout = 0;
    fadeout += Time::Delta();
    if (fadeout > fadeoutDuration)
        Finish();
}

void ProlongedLoadingScreen::Finish() {
    SetEnabled(false);
    card.picture = nullptr;
    // Either root may be unset, as in the immediate path.
    for (const auto& root : {loadingMeshGUIScreenRoot, loadingMeshGUIStatusRoot})
        if (root)
            root->Destroy();
    Assets::UnloadUnusedAtEndOfFrame();
}

void ProlongedLoadingScreen::UpdateMeshGUI() const {
    for (const auto& root : {loadingMeshGUIScreenRoot, loadingMeshGUIStatusRoot}) {
        if (!root)
            continue;
        root->SetActiveWithDescendants(IsEnabled());
        FadeTree(*root, Opacity());
    }
}

void ProlongedLoadingScreen::TryDrawScreen() const {
    if (!IsEnabled())
        return;
    MenuScreen::TryDrawFadeOverlay(Opacity(), blackTexture);
    card.Draw(Opacity());
    DrawPicture(statusArea, statusTexture, Opacity());
    DrawLabel(statusWords, Game::LocalizedText(TextKey::LOADING_COMPLETE), Opacity());
}

} // namespace fangrove
