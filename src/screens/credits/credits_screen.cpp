/*
 * Draws the credits picture between two fade layers, and leaves for the main menu once the
 * fade-out has ended.
 */
#include "screens/credits/credits_screen.h"

#include "game/game.h"
#include "screens/menu_drawing.h"

namespace fangrove {

void CreditsScreen::MenuUpdate() {
    if (HasFadedOut())
        Game::GetInstance()->GoToMainMenu(false);
    // A second touch during the fade would otherwise restart it.
    if (Game::IsTouched() && !IsFadingOut()) {
        Game::GetInstance()->PlayButtonRelease();
        sceneFadeOutTimer = 0;
    }
}

void CreditsScreen::OnGUI() {
    TryDrawFadeOverlay(1, blackTexture);
    DrawCanvasPicture(creditsTexture);
    DrawOverPicture();
    DrawBlackOverlay();
}

} // namespace fangrove
