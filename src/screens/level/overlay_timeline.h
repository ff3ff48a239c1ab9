#pragma once

#include "platform/core/math.h"

namespace fangrove {

enum class OverlayType {
    None,
    LevelWon,
    LevelLost,
    ChickenPaused,
    OutcomeWon,
    OutcomeBitten,
    OutcomeEscaped,
    MapFound,
    MapShown,
    TreasureFoundBasicAfrica,
    TreasureFoundBasicAustralia,
    TreasureFoundRandom,
    TreasureElsewhere,
};

/// Which overlay is up and how far it has come. It opens with a shout-out; then its box fades in
/// and its items appear one by one; once they all have, it is complete, and its buttons follow as
/// soon as the coins and achievements have had their turn. At last it fades out.
struct OverlayTimeline {
    static constexpr float overlayDefaultDelay = 1;
    static constexpr float overlayFadeinDuration = 0.5F;
    static constexpr float overlayFadeoutDuration = 0.5F;

    OverlayType curOverlay = OverlayType::None;
    /// The length of the shout-out.
    float overlayDelay = overlayDefaultDelay;
    /// Since it was shown. Positive infinity once the player has skipped ahead.
    float overlayFadeInTimer = 0;
    /// 0 from completion until it is the buttons' turn.
    float overlayDrawCompletedTimer = -infinity;
    float overlayFadeoutTimer = -infinity;

    bool HasBox() const {
        return curOverlay != OverlayType::None && curOverlay != OverlayType::ChickenPaused;
    }
    bool IsOutcome() const {
        return curOverlay >= OverlayType::OutcomeWon && curOverlay <= OverlayType::OutcomeEscaped;
    }
    bool IsShouting() const { return overlayFadeInTimer < overlayDelay; }
    bool IsComplete() const { return overlayDrawCompletedTimer != -infinity; }
    bool IsLeaving() const { return overlayFadeoutTimer != -infinity; }
    bool HasLeft() const { return overlayFadeoutTimer > overlayFadeoutDuration; }

    /// Seconds since the shout-out ended.
    float BoxTime() const { return overlayFadeInTimer - overlayDelay; }
    float FadeOutProgress() const { return Clamp01(overlayFadeoutTimer / overlayFadeoutDuration); }
    float OverlayAlpha() const {
        return Clamp01(BoxTime() / overlayFadeinDuration) * (1 - FadeOutProgress());
    }
    float ButtonAlpha() const { return Clamp01(4 * overlayDrawCompletedTimer) * OverlayAlpha(); }
};

} // namespace fangrove
