/*
 * Letterboxes a virtual screen of fixed size into the device's screen once, on creation, and gives
 * each input controller the matching offset and scale. Both target sizes must be set beforehand,
 * as they are divided by.
 */
#include "views/engine/new_gui_camera_setup.h"

#include "platform/core/log.h"
#include "platform/draw/screen.h"
#include "platform/scene/scene_object.h"

namespace fangrove {

void NewGUICameraSetup::OnCreate() {
    if (!targetCamera) {
        Log::Info("Camera not specified, Looking up script's camera component.");
        targetCamera = Object().Get<Camera>();
    }
    const Vec2 target(targetWidth, targetHeight);
    const float targetRatio = target.x / target.y;
    const float deviceRatio = Screen::Width() / Screen::Height();
    // How much of the screen the virtual one covers; bars take the rest.
    const Vec2 covered = deviceRatio < targetRatio ? Vec2(1, deviceRatio / targetRatio)
                                                   : Vec2(targetRatio / deviceRatio, 1);

    const Vec2 centre = target / 2.0F * worldUnitsPerGuiUnit;
    // Dividing by the covered share widens the view to take in the bars: 300 / 0.75 = 400 in that
    // example.
    targetCamera->orthographicSize = centre.y / covered.y;
    targetCamera->Object().SetLocalPosition({centre, cameraDistance});

    for (const auto& input : inputs) {
        // Offsets are shares of the screen, here 0 and 0.125; the scales are shares per GUI unit,
        // here 0.0025 both ways.
        input->inputX = (1 - covered.x) / 2;
        input->inputY = (1 - covered.y) / 2;
        input->inputWidth = covered.x / target.x;
        input->inputHeight = covered.y / target.y;
    }
}

} // namespace fangrove
