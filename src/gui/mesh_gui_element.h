#pragma once

#include "gui/bitmap_mesh_text.h"
#include "gui/quad_2d.h"

namespace fangrove {

/// A panel: a background with texts and whatever else lies under it, shown and hidden as one.
class MeshGUIElement : public Component {
public:
    std::vector<Handle<BitmapMeshText>> texts;
    float depth = 4.5F;
    /// The background. When empty, the one on this object.
    Handle<Quad2D> quad;
    /// A second quad of the same size. May be empty.
    Handle<Quad2D> overlayGfx;
    /// Where the origin lies, in fractions of the size from the top left.
    Vec2 offset{0.5F};

    /// Where the last SetScreenRect put it, and how far it must slide to be well clear of there.
    Vec3 startPos{0};
    float height = 0;

    /// Lays it out on a rectangle of the virtual screen.
    void SetScreenRect(Rect r, float orthoSize);
    void SetText(std::size_t textPos, std::string text);
    /// Shows or hides what lay under the panel when it was created, and what has been added since.
    void Toggle(bool b);
    void RecursiveAddObjects(SceneObject& g);

private:
    void OnCreate() override { RecursiveAddObjects(Object()); }

    std::vector<Handle<SceneObject>> objs;
};

} // namespace fangrove
