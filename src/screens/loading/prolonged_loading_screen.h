#pragma once

#include "screens/loading/loading_card.h"

namespace fangrove {

/// Keeps the loading card over a continent that has loaded, until the player's first touch. The
/// level screen updates or draws it.
class ProlongedLoadingScreen : public Component {
public:
    static constexpr float fadeoutDuration = 1;

    /// For the immediate path.
    LoadingCard card;
    TexturePtr statusTexture;
    /// For the mesh path. Destroyed once they have faded out.
    Handle<SceneObject> loadingMeshGUIScreenRoot;
    Handle<SceneObject> loadingMeshGUIStatusRoot;

    bool HasBegunFadingOut() const { return fadeout != -infinity; }
    float Opacity() const { return Clamp01(1 - fadeout / fadeoutDuration); }

    void UpdateMeshGUI() const;
    void TryDrawScreen() const;

private:
    void Update() override;
    void Finish();

    float fadeout = -infinity;
    TexturePtr blackTexture = MenuScreen::CreateBlackTexture();
};

} // namespace fangrove
