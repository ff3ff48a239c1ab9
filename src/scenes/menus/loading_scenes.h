#pragma once

#include "scenes/widgets.h"
#include "screens/loading/prolonged_loading_screen.h"

namespace fangrove {

/// The card that stays over a loaded continent, laid out as in the loading scene. Its meshes lie
/// under `parent`, at depths from 1 to 2.
ProlongedLoadingScreen& AddProlongedLoadingScreen(const Canvas& canvas, SceneObject& parent,
                                                  int continentIndex, bool useMeshGUI = true);

} // namespace fangrove
