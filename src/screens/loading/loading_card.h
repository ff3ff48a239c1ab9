#pragma once

#include "game/text/text_key.h"
#include "screens/menu_drawing.h"

#include <vector>

namespace fangrove {

/// What a continent's two loading screens both show: a picture, a name and some facts on a panel.
struct LoadingCard {
    struct Line {
        TextKey text;
        Label label;
    };

    /// Where the words that say how the loading stands go.
    static constexpr Label status{240, 118, TextAnchor::MiddleCenter, 16, 0.13F, 200};

    int continentIndex = 0;
    TexturePtr picture;
    /// The panel of the immediate path.
    TexturePtr shade = MenuScreen::CreateTexture(Color::Black(0.6F));

    Rect PanelArea() const;
    /// The name, then the facts.
    std::vector<Line> Lines() const;

    /// In the GUI pass.
    void Draw(float opacity) const;
};

} // namespace fangrove
