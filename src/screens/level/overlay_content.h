#pragma once

#include "gui/text_anchor.h"
#include "screens/level/in_game_on_gui_elements.h"
#include "screens/level/level_state.h"

#include <optional>
#include <string>
#include <vector>

namespace fangrove {

class PlayerControl;

/// What the current overlay shows at this moment, in either drawing path. Places are units of the
/// 480x320 canvas.
struct OverlayContent {
    /// The most that any overlay has.
    static constexpr int maxLines = 13;

    struct Line {
        enum class Style { Body, Heading, Small };

        std::string text;
        Vec2 at{0};
        TextAnchor anchor = TextAnchor::MiddleLeft;
        /// The meshes shrink a longer text into this.
        float maxWidth = infinity;
        Style style = Style::Body;
    };

    /// The coin beside a count, or the cross on a map.
    struct Mark {
        TexturePtr picture;
        Rect area;
        Color tint;
        /// The cross lies under the map's lines; a coin follows its count.
        bool underLines = false;
    };

    /// Shown in place of the box at first. Only a catch has a second line.
    std::string shoutout;
    std::string secondShoutout;

    TexturePtr picture;
    /// Those that have appeared so far.
    std::vector<Line> lines;
    std::optional<Mark> mark;
    int countedCoins = 0;
    /// Seconds after the shout-out at which the last item is there.
    float duration = 0;
};

/// `meshes` names the path that draws the lines, since a few stand further apart in one than in the
/// other.
OverlayContent ComposeOverlay(const LevelState& state, const PlayerControl& player,
                              const InGameOnGUIElements& pictures, bool meshes);

} // namespace fangrove
