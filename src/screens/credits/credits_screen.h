#pragma once

#include "screens/menu_screen.h"

namespace fangrove {

/// One picture, which any key or touch fades out to the main menu.
class CreditsScreen : public MenuScreen {
public:
    /// A wide picture, of which the canvas shows its part.
    TexturePtr creditsTexture;

protected:
    void MenuUpdate() override;
    virtual void DrawOverPicture() const {}

private:
    void OnGUI() override;
};

} // namespace fangrove
