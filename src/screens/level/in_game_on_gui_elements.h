/*
 * Holds the textures, tints and button pictures that the level screen draws with, as plain data
 * without logic. ComposeOverlay takes the picture of each box from here, and for a catch, a bite
 * or an escape it chooses between a snake's and a spider's.
 */
#pragma once

#include "screens/menu_drawing.h"

#include <vector>

namespace fangrove {

/// The level screen's pictures. The mesh path takes those of the overlays from here too.
class InGameOnGUIElements : public Component {
public:
    TexturePtr levelLostOverlay;
    TexturePtr levelWonOverlay;
    TexturePtr outcomeEscapedOverlay;
    TexturePtr outcomeWonOverlay;
    TexturePtr outcomeBittenOverlay;
    TexturePtr outcomeSpiderEscapedOverlay;
    TexturePtr outcomeSpiderWonOverlay;
    TexturePtr outcomeSpiderBittenOverlay;
    TexturePtr treasureFoundBasicAfricaOverlay;
    TexturePtr treasureFoundBasicAustraliaOverlay;
    TexturePtr treasureFoundRandomOverlay;
    TexturePtr treasureElsewhereOverlay;
    TexturePtr treasureMapOverlay;
    // ComposeOverlay lays this over the treasure map as its mark, tinted, at the quest's spot on
    // the trail.
    TexturePtr treasureMarkingCross;

    TexturePtr snakeIconTextureEmpty;
    TexturePtr snakeIconTextureSuccess;
    TexturePtr snakeIconTextureFail;
    TexturePtr serumTex;
    // Also the mark beside an overlay's coin count.
    TexturePtr coinTex;
    /// The frames of a spinning coin.
    std::vector<TexturePtr> coinTexes;
    TexturePtr placeFingerArrowsTexture;
    TexturePtr dangerTex;
    Color dangerOverlayTint;
    Color achievementsBackgroundColor = Color::Black();

    ButtonPictures backButton;
    ButtonPictures continueButton;
    ButtonPictures retryButton;
    ButtonPictures digButton;
    ButtonPictures mapButton;
};

} // namespace fangrove
