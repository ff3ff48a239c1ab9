#pragma once

#include "gui/bitmap_font.h"
#include "gui/text_anchor.h"

#include <string>

namespace fangrove {

enum class TextOrigin { TopLeft, TopRight, BottomLeft, BottomRight, Center };
enum class TextUnits { Pixels, ScreenNormalized };

/// One line drawn in the GUI pass. Its object's position is its place on the screen, counted from
/// `Origin`, and its object's scale is its size.
class BitmapGuiText : public Component {
public:
    Handle<BitmapFont> Font;
    std::string Text;
    TextAnchor Anchor = TextAnchor::UpperLeft;
    TextOrigin Origin = TextOrigin::TopLeft;
    TextUnits PositionUnits = TextUnits::Pixels;
    TextUnits ScaleUnits = TextUnits::Pixels;
    bool KeepAspectRatio = true;

private:
    void OnGUI() override;
};

} // namespace fangrove
