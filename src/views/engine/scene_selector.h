#pragma once

#include "views/engine/new_gui_input_controller.h"

namespace fangrove {

/// For development: a tap on the upper or the lower half of the screen loads one of two scenes.
class SceneSelector : public Component, public NewGUIInputListener {
public:
    Handle<NewGUIInputController> inputController;
    std::string topHalfSceneName;
    std::string bottomHalfSceneName;

private:
    void Start() override { inputController->AddInputListener(*this); }
    void OnSingleRelease(const NewGUIInputController& input) override;
};

} // namespace fangrove
