/*
 * Chooses the scene by the height of the last touch, in pixels from the top; a touch exactly on
 * the middle line counts as the lower half.
 */
#include "views/engine/scene_selector.h"

#include "platform/core/log.h"
#include "platform/draw/screen.h"
#include "platform/scene/scene.h"

namespace fangrove {

void SceneSelector::OnSingleRelease(const NewGUIInputController& input) {
    const bool top = input.ToPixels(input.GetCurrentTouchPosition()).y < Screen::Height() / 2;
    Log::Info("{}", top ? "topHalfSceneName" : "bottomHalfSceneName");
    Scene::Load(top ? topHalfSceneName : bottomHalfSceneName);
}

} // namespace fangrove
