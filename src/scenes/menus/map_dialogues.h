#pragma once

#include "scenes/scene_settings.h"
#include "screens/map/level_preview.h"
#include "screens/map/rating_overlay.h"

// What opens over the world map.
namespace fangrove {

/// Both are in front of everything on the map itself.
inline constexpr float dimmingDepth = 3.5F;
inline constexpr float dialogueDepth = 3;

/// Hidden and disabled until it is shown.
LevelPreview& AddLevelPreview(const SceneSettings& settings);
RatingOverlay& AddRatingOverlay(const SceneSettings& settings, const RatingPictures& ratings);

} // namespace fangrove
