#pragma once

#include "views/engine/engine_impl.h"

namespace fangrove {

/// Where views find their resources: the index, and the atlas that they draw their sprites from.
inline constexpr std::string_view viewResourceIndex = "layouts/index.txt";
inline constexpr std::string_view viewAtlas = "interface/achievements/atlas";

/// Adds what a scene needs to show views: a camera, touch input, the atlas, and an engine with its
/// templates and resource index. The caller gives the engine its fonts and drawing mode.
EngineImpl& AddViewLayer();

} // namespace fangrove
