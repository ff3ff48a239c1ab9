#pragma once

#include "views/engine/engine_impl.h"

namespace fangrove {

/// Adds what a scene needs to show views: a camera, touch input, the atlas, and an engine with its
/// templates and resource index. The caller gives the engine its fonts and drawing mode.
EngineImpl& AddViewLayer();

} // namespace fangrove
