#pragma once

#include "platform/core/geometry.h"

/// The places that the level screen's hit tests and both of its drawing paths share, in units of
/// the 480x320 screen.
namespace fangrove::LevelLayout {

// These keep to the 3:2 canvas in the middle of the screen.
inline constexpr float boxW = 350.5F;
inline constexpr float boxH = 243;
inline constexpr float boxX = 240 - boxW / 2;
inline constexpr float boxY = 160 - boxH / 2 - 8;
inline constexpr Rect box{boxX, boxY, boxW, boxH};
inline constexpr Rect continueButton{boxX + 0.75F * boxW - 48, box.YMax(), 96, 40};
inline constexpr Rect retryButton{continueButton.x - 100, box.YMax(), 96, 40};
/// The band that announces an achievement, which is widened to the whole screen.
/// Lines of a box that stand closer than this touch in the Chinese release's taller letters.
inline constexpr float leastLineSpacing = 19;

inline constexpr Rect achievementRibbon{0, 48, 480, 96};

// The top left corners of these spread out with the screen.
inline constexpr Rect backButton{5, 5, 32, 32};
inline constexpr Rect digButton{168, 320 - 53, 48, 48};
inline constexpr Rect mapButton{264, 320 - 53, 48, 48};

inline constexpr float bottleWidth = 19.087719F;
inline constexpr float bottleHeight = 32;
inline constexpr float bottleSpacing = 1.5F * bottleWidth;
inline constexpr float iconSize = 32;
inline constexpr float iconSpacing = 36;

/// The danger vignette is clear this far from the middle towards its edges and its corners. Neither
/// path draws that part, which would only cost time to blend.
inline constexpr float vignetteClearOnAxes = 0.55F;
inline constexpr float vignetteClearOnDiagonals = 0.42F;

// The meshes shrink longer texts into these widths, and so keep them clear of their neighbours.
inline constexpr float titleWidth = 220;
inline constexpr float scoreWidth = 90;
inline constexpr float balanceWidth = 72;
inline constexpr float shoutoutWidth = 440;
inline constexpr float captionWidth = 74;

} // namespace fangrove::LevelLayout
