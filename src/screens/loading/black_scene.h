#pragma once

#include "platform/draw/texture.h"
#include "platform/scene/component.h"
#include "screens/menu_screen.h"

namespace fangrove {

/// Stands between two scenes for a few frames, so that the assets of the first are freed before
/// those of the second are loaded.
class BlackScene : public Component {
public:
    TexturePtr statusTexture;

    static void DrawLoadingStatus(const TexturePtr& texture);
    static constexpr Rect statusArea{185.625F, 106.85413F, 108.5625F, 28.494434F};

private:
    void Start() override;
    void Update() override;
    void OnGUI() override;

    int countdown = 10;
    TexturePtr blackTexture = MenuScreen::CreateBlackTexture();
};

} // namespace fangrove
