#pragma once

#include "platform/draw/camera.h"
#include "views/engine/new_gui_input_controller.h"

namespace fangrove {

/// Fits the views' virtual screen into the real one, and tells the input controllers how.
class NewGUICameraSetup : public Component {
public:
    static constexpr float worldUnitsPerGuiUnit = 2;
    /// The camera's place along z.
    static constexpr float cameraDistance = 100;

    /// Otherwise the camera of its own object.
    Handle<Camera> targetCamera;
    int targetWidth = 0;
    int targetHeight = 0;
    std::vector<Handle<NewGUIInputController>> inputs;

private:
    void OnCreate() override;
};

} // namespace fangrove
