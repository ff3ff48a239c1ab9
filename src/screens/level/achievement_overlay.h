#pragma once

#include "game/achievements/achievement.h"
#include "screens/level/coin_waterfall.h"

#include <queue>

namespace fangrove {

class InGameContainer;
class OverlayScreen;

/// Announces earned achievements one at a time: a flash, a shower of coins, and a ribbon that the
/// title slides along. Each is paid when its announcement ends.
class AchievementOverlay {
public:
    explicit AchievementOverlay(OverlayScreen& overlays);

    /// Begins at once, or waits its turn.
    void AddNewAchievement(const Achievement& achievement);
    /// Begins at once, whatever runs.
    void Display(const Achievement& achievement);
    bool DisplayingItems() const { return displayed != nullptr; }
    /// Pays for the one that is shown, and goes on to the next if there is one.
    void DisplayNext();

    /// The announcement stands still unless this is called.
    void UpdateOverlay();
    /// For the mesh path, and for the GUI pass.
    void UpdateGUI(const InGameContainer& gui) const;
    void TryDrawOverlay() const;

private:
    float FlashOpacity() const;
    float RibbonOpacity() const;
    /// From -1, off to the right, through 0 while the texts rest, to 1.
    float TextPosition() const;
    void DrawItems(Vec2 center) const;

    OverlayScreen& overlays;
    std::queue<const Achievement*> queue;
    const Achievement* displayed = nullptr;
    /// Since the ribbon began to fade in, and since the shower began.
    float displayTimer = 0;
    float coinWaterfallTimer = 0;
    TexturePtr flashTex;
    TexturePtr backTex;
    CoinWaterfall coins;
};

} // namespace fangrove
