#pragma once

#include "views/engine/new_gui_component.h"

namespace fangrove {

/// A node that collects what is typed, from a click on it until return or a touch elsewhere.
class NewGUIText : public NewGUIComponent {
public:
    std::string text;

    bool IsTakingTypedInput() const { return takingTypedInput; }
    void SetTakingTypedInput(bool takeTypedInput);

private:
    void Update() override;
    bool OnTouchRelease() override;
    bool OnTouchOther() override;

    bool takingTypedInput = false;
};

} // namespace fangrove
