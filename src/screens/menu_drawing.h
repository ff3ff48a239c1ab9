#pragma once

#include "gui/bitmap_mesh_text.h"
#include "platform/assets/assets.h"
#include "screens/menu_screen.h"

#include <optional>
#include <string_view>

// What the menus' two drawing paths have in common. Places are on the 480x320 screen.
namespace fangrove {

/// The font maps of the immediate text.
enum class FontMap { Small, Medium };

/// Where the GUI pass sets a line's box on its point: fractions of the box's width and height,
/// from its top left. Beyond 0 and 1 the box stands off the point.
struct Justification {
    float x = 0.5F;
    float y = 0.5F;
};

/// Where a line of text stands and how large it is, whichever path draws it.
struct Label {
    float x = 0;
    float y = 0;
    TextAnchor anchor = TextAnchor::MiddleCenter;
    /// The height of the mesh text.
    float size = 16;
    /// The scale of the immediate text, whose letters are wider.
    float scale = 0.12F;
    /// A longer line shrinks into this.
    float maxWidth = infinity;
    /// In the GUI pass, where the anchor does not say it.
    std::optional<Justification> justify{};
    /// In the GUI pass; otherwise the small map below a scale of 0.125, and the medium above.
    std::optional<FontMap> map{};

    constexpr Label Moved(float right, float down) const {
        Label moved = *this;
        moved.x += right;
        moved.y += down;
        return moved;
    }

    constexpr Label At(float newX, float newY) const {
        Label moved = *this;
        moved.x = newX;
        moved.y = newY;
        return moved;
    }

    constexpr Label Justified(Justification justification) const {
        Label justified = *this;
        justified.justify = justification;
        return justified;
    }

    constexpr Label FittedTo(float width) const {
        Label fitted = *this;
        fitted.maxWidth = width;
        return fitted;
    }

    /// A button's caption.
    static constexpr Label CenteredOn(Rect area, float size, float scale) {
        return {area.x + area.width / 2,
                area.y + area.height / 2,
                TextAnchor::MiddleCenter,
                size,
                scale,
                area.width - area.height * 0.56F};
    }
};

/// A line of the GUI pass alone, justified on its point.
constexpr Label GuiLine(float x, float y, Justification justify, float scale, FontMap map) {
    return {.x = x, .y = y, .scale = scale, .justify = justify, .map = map};
}

/// A button's pictures in the immediate path.
struct ButtonPictures {
    TexturePtr normal;
    TexturePtr pressed;

    /// By the name of the mesh button's picture, as in "interface/button_back".
    static ButtonPictures Load(std::string_view picture,
                               Assets::Decode decode = Assets::Decode::Ahead);
};

/// Where every menu has its back button.
inline constexpr Rect backButtonArea{5, 5, 32, 32};

// For the GUI pass. The labels return the pixels that they cover.

Rect DrawLabel(const Label& label, std::string_view text, float opacity = 1);
/// In a tint whose neutral value is 0.5.
Rect DrawLabel(const Label& label, std::string_view text, Color tint);
/// On the 480x320 screen, as the label would be drawn.
float LabelWidth(const Label& label, std::string_view text);
void DrawPicture(Rect area, const TexturePtr& picture, float opacity = 1);
/// Of a wide picture, the part that the canvas covers, over the canvas: on a screen that is not
/// 3:2 the bars beside or above it stay black.
void DrawCanvasPicture(const TexturePtr& picture, float opacity = 1);
/// A coin `size` across, just after a line of text.
void DrawCoinAfter(Rect textPixels, const TexturePtr& coin, float size);

// For meshes.

/// Shows a picture at an opacity, and hides it at 0.
void ShowAtOpacity(Renderer& picture, float opacity);
void SetTint(BitmapMeshText& text, Color tint);

} // namespace fangrove
