#pragma once

#include "gui/mesh_button.h"
#include "gui/mesh_gui_element.h"
#include "gui/text_renderer.h"
#include "gui/virtual_screen.h"
#include "platform/audio/audio_source.h"
#include "platform/draw/camera.h"
#include "platform/scene/scene_object.h"

#include <optional>
#include <string>
#include <string_view>

// What the scene builders place: the interface's camera, pictures, texts, buttons and sounds.
namespace fangrove {

inline constexpr Color paleGold = Color::FromBytes(254, 228, 136);

/// How a mesh text looks. Lengths are units of the 480x320 screen.
struct TextStyle {
    float size = 16;
    TextAnchor anchor = TextAnchor::MiddleCenter;
    /// A longer line shrinks into this.
    float maxWidth = infinity;
    /// Pale gold when there is none.
    std::optional<Color> color;
};

/// Places widgets on the 480x320 screen, y downwards, in front of an interface camera. Each becomes
/// a child of `parent`, and lies where it is asked to wherever that parent is now. Of two depths,
/// the smaller is in front; a button stands at 4.5 and its caption at 4.25. Pictures are named by
/// their path below assets/, as in "interface/star".
class Canvas {
public:
    static constexpr float buttonDepth = 4.5F;
    static constexpr Rect whole{0, 0, VirtualScreen::width, VirtualScreen::height};
    static constexpr Rect wide = VirtualScreen::wide;

    explicit constexpr Canvas(float orthoSize) : screen{orthoSize} {}

    float OrthoSize() const { return screen.orthoSize; }
    /// The length of one unit in the world.
    float Unit() const { return screen.Unit(); }
    Vec3 At(Vec2 point, float depth) const { return screen.ToWorld(point, depth); }

    /// At the origin. With `showWholeWidth`, it draws back on a screen narrower than 3:2.
    Camera& AddCamera(bool showWholeWidth = true) const;

    /// An empty object, to group others or to mark a place.
    SceneObject& AddNode(SceneObject& parent, std::string name, Vec2 point, float depth = 0) const;

    /// A Quad2D, whose origin is the centre of `area`.
    Renderer& AddPicture(SceneObject& parent, std::string_view picture, Rect area,
                         float depth) const;
    Renderer& AddFill(SceneObject& parent, Color color, Rect area, float depth) const;
    /// A nine-slice picture, whose border is a quarter of its width and is drawn `border` thick.
    Renderer& AddPanel(SceneObject& parent, std::string_view picture, Rect area, float depth,
                       float border = 16) const;

    /// A picture that its screen lays out with SetScreenRect. A `border` makes it nine-sliced.
    MeshGUIElement& AddElement(SceneObject& parent, std::string_view picture, Rect area,
                               float depth, float border = 0) const;

    /// In the language's font, so the game controller must have been created.
    BitmapMeshText& AddText(SceneObject& parent, std::string text, Vec2 point, float depth,
                            const TextStyle& style = {}) const;

    /// Exactly on `area`, when `parent` is at the origin. The picture holds the pressed look above
    /// the normal one.
    MeshButton& AddButton(SceneObject& parent, std::string_view picture, Rect area,
                          float depth = buttonDepth) const;
    /// With a centred caption, which shrinks to stay clear of the button's edges.
    MeshButton& AddButton(SceneObject& parent, std::string_view picture, Rect area,
                          std::string caption, float captionSize, float depth = buttonDepth) const;

private:
    Renderer& AddQuad(SceneObject& parent, std::string name, MaterialPtr material, Rect area,
                      float depth) const;

    VirtualScreen screen;
};

/// The one that the menus are laid out for.
inline constexpr Canvas menuCanvas{3.2F};

/// A child that plays assets/sounds/<sound>.ogg. A loop starts by itself.
AudioSource& AddSound(SceneObject& parent, std::string_view sound, bool loop = false);

/// A child with assets/fonts/<language>.fnt, in pale gold with a dark outline.
BitmapFont& AddFont(SceneObject& parent, std::string_view language);
/// The immediate-mode text drawer, which turns to `languageFont` for what its maps lack.
TextRenderer& AddTextRenderer(SceneObject& object, BitmapFont& languageFont);

} // namespace fangrove
