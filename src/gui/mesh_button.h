#pragma once

#include "gui/bitmap_mesh_text.h"
#include "gui/quad_2d.h"

namespace fangrove {

/// The look of a button: a quad with a normal and a pressed tile, and perhaps a caption. The screen
/// that owns it does the hit test. Its origin is its top left corner.
class MeshButton : public Component {
public:
    /// The caption, on the first child. May be empty.
    Handle<BitmapMeshText> text;
    float depth = 4.5F;
    /// The margin around the caption, in world units.
    float textBorder = 0.15F;
    /// When empty, the one on this object.
    Handle<Quad2D> quad;
    /// Where the caption's origin lies, in fractions of the size from the top left.
    Vec2 alignment{0.5F};
    bool upScaleToFit = false;
    /// The look that the next update builds.
    bool isPressed = false;

    /// Lays it out on a rectangle of the virtual screen.
    void SetScreenRect(Rect r, float orthoSize);
    void SetText(std::string str);
    void ReFitText();
    /// Builds the look at once. It stays until `isPressed` changes.
    void UpdatePressed(bool pressed);
    /// Shows or hides the button with its caption.
    void Toggle(bool b);

private:
    void OnCreate() override;
    void Update() override;

    bool meshPressed = false;
};

} // namespace fangrove
