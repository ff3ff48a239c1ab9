#pragma once

#include "platform/draw/texture.h"
#include "platform/scene/component.h"

namespace fangrove {

/// The splash. It is held for a few seconds on the first start, and otherwise gives way at once.
class StartScene : public Component {
public:
    TexturePtr backgroundTex;

    /// For development: each wipes a part of the save at the start.
    bool resetAllData = false;
    bool resetShownDialogs = false;
    bool resetMoney = false;
    bool resetLevelUnlocks = false;
    bool resetHighscores = false;
    bool resetPerfectPlays = false;
    bool resetCompletedPlays = false;
    bool resetSnakeTypesCaught = false;
    bool resetReactionTime = false;
    bool resetBittenCount = false;
    bool resetEncounters = false;
    bool resetStarRating = false;
    bool resetFacebookLiked = false;
    bool resetHoldSplash = false;
    bool resetContinentPrices = false;
    bool resetTreasureQuest = false;

private:
    void Start() override;
    void Update() override;
    void OnGUI() override;
    void ApplyResets() const;

    TexturePtr blackTexture;
};

} // namespace fangrove
