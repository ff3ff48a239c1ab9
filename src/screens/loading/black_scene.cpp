/*
 * Frees unused assets while the screen is black, then loads the prepared scene after a short count
 * of updates.
 */
#include "screens/loading/black_scene.h"

#include "game/game.h"
#include "platform/assets/assets.h"
#include "screens/menu_drawing.h"

namespace fangrove {

void BlackScene::Start() {
    Assets::UnloadUnused();
}

void BlackScene::Update() {
    // The test reads the count before lowering it, so from 10 the load comes on the eleventh
    // update.
    if (countdown-- == 0)
        Game::GetInstance()->LoadPreparedScene();
}

void BlackScene::OnGUI() {
    MenuScreen::TryDrawFadeOverlay(1, blackTexture);
    DrawLoadingStatus(statusTexture);
}

void BlackScene::DrawLoadingStatus(const TexturePtr& texture) {
    DrawPicture(statusArea, texture);
}

} // namespace fangrove
