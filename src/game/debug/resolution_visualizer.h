#pragma once

#include "platform/draw/gui.h"
#include "platform/draw/screen.h"
#include "platform/scene/component.h"

#include <string>

namespace fangrove {

/// Shows how much of the screen another device's resolution would cover.
class ResolutionVisualizer : public Component {
public:
    struct Resolution {
        std::string name;
        int w = 0;
        int h = 0;
    };

    float scale = 1;
    TexturePtr tex;
    int width = 960;
    int height = 640;

private:
    void OnGUI() override {
        Gui::DrawTexture(Rect::Centered(Screen::Size() / 2.0F, Vec2(width, height) * scale), tex);
    }
};

} // namespace fangrove
