#pragma once

#include "scenes/scene_settings.h"

namespace fangrove {

class Game;

/// The first step of every scene. Unless an earlier scene has, it makes what lasts for the whole
/// run: the controller, ready for use, the metrics client and the device bridge.
Game& AddController(const SceneSettings& settings);

} // namespace fangrove
