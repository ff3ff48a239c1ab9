#pragma once

#include "screens/level/overlay_content.h"

namespace fangrove {

class OverlayScreen;

/// Everything that the level screen shows in one frame. It is worked out once, and drawn either as
/// meshes or in the GUI pass. Nothing is drawn at opacity 0. Text colours are the TextRenderer's,
/// in which 0.5 is neutral.
struct HudFrame {
    struct FadingText {
        std::string text;
        float opacity = 0;
    };

    struct Icon {
        EncounterRecord::State state = EncounterRecord::State::Empty;
        /// From 0 to 1 as the result pops in.
        float arrival = 1;
    };

    /// What the creature would be worth if it were caught now.
    struct EncounterValue {
        FadingText points;
        /// From a half, with no danger, to 1.
        float pointsScale = 1;
        /// From 0 to 1 as the camera closes in.
        float slideIn = 0;
        FadingText oldMultiplier;
        FadingText newMultiplier;
        /// From 0 to 1 after a flee.
        float multiplierChange = 1;
    };

    struct FleeText : FadingText {
        /// From 0 to 1 as it floats up.
        float rise = 0;
    };

    struct Button {
        /// In GUI pixels.
        Rect area;
        float opacity = 0;
        bool pressed = false;
        bool enabled = false;
        /// Of the caption and the price. The mesh path's captions keep their plain colour.
        Color captionColor;
        Color coinTint;
    };

    float dangerOpacity = 0;
    /// These two ask the player to put a finger down and walk.
    float fingerArrowsOpacity = 0;
    float fingerHintOpacity = 0;
    float compassOpacity = 0;

    FadingText levelTitle;
    FadingText creatureTitle;
    std::string difficulty;
    Color difficultyColor;

    std::string score;
    /// The opacity of each dose of serum, from the left. One that has been used fades as it grows.
    std::vector<float> doses;
    std::array<Icon, Game::EncountersLimit> icons;
    EncounterValue encounterValue;
    std::array<FleeText, 2> fleeTexts;

    std::string balance;
    Color balanceColor;
    /// Sideways, in canvas units, when the coins have not covered a price.
    float refusalShake = 0;
    FadingText moneyAddition;
    /// Seconds into the shower of an award's coins, while it may show.
    std::optional<float> coinShowerTime;

    OverlayType overlayType = OverlayType::None;
    OverlayContent overlay;
    /// From 0 to 1, while there is one.
    std::optional<float> shoutoutProgress;
    float boxOpacity = 0;

    Button backButton;
    Button digButton;
    Button mapButton;
    Button continueButton;
    Button retryButton;
};

/// Throws when the score is negative.
HudFrame ComposeHud(const OverlayScreen& screen);

} // namespace fangrove
