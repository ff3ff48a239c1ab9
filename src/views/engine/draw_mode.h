#pragma once

namespace fangrove {

/// How the whole view layer is drawn.
enum class UIDrawMode {
    /// Not at all.
    Null,
    /// As scene meshes.
    Mesh,
    /// Only the pictures that views loaded by name, in the immediate GUI pass.
    ImmediateGUI,
    /// Views are bare objects, made without templates, ids or properties, and are not drawn.
    Shape,
};

} // namespace fangrove
