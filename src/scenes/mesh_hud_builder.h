#pragma once

#include "gui/gui_object.h"
#include "scenes/widgets.h"

namespace fangrove {

class InGameContainer;
class InGameOnGUIElements;

/// The level screen's camera always shows the screen's full height, as GUIObject expects.
inline constexpr Canvas hudCanvas{1};

/// A place on the canvas that finds its place on any screen. What is put under it keeps the size
/// that the 3:2 canvas has there.
SceneObject&
AddHudAnchor(SceneObject& parent, std::string name, Vec2 point,
             GUIObject::HorizontalAlignment alignment = GUIObject::HorizontalAlignment::Center);

/// Lays out every object of the level screen's mesh path.
InGameContainer& AddMeshHud(SceneObject& object, const InGameOnGUIElements& pictures);

} // namespace fangrove
