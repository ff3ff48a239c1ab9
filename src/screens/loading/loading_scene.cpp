/*
 * Fades the card in from black once a few frames have passed, then loads the level when the fade
 * has run its time.
 */
#include "screens/loading/loading_scene.h"

#include "game/cfg.h"
#include "platform/assets/assets.h"
#include "platform/core/time.h"
#include "screens/loading/black_scene.h"

namespace fangrove {

void LoadingScene::Start() {
    for (const std::string& path : modelsAhead)
        Assets::LoadModelAhead(path);
}

void LoadingScene::Update() {
    timer += Time::Delta();
    if (timer > duration)
        Cfg::LoadLevelClean(sceneToLoad);
    // Until the tenth update the timer is minus infinity, which adding frame times cannot change,
    // so the screen stays black and the load waits.
    if (--framePause == 0)
        timer = 0;
}

void LoadingScene::OnGUI() {
    if (!useMeshGUI) {
        card.Draw(1);
        BlackScene::DrawLoadingStatus(statusTexture);
    }
    MenuScreen::TryDrawFadeOverlay(1 - Clamp01(timer / duration), blackTexture);
}

} // namespace fangrove
