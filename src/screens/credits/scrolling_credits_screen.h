#pragma once

#include "screens/credits/credits_screen.h"

namespace fangrove {

/// Titles and names that scroll up over the picture, and end by themselves.
class ScrollingCreditsScreen : public CreditsScreen {
public:
    /// Canvas heights per second.
    float scrollSpeed = 0.1F;

private:
    void MenuUpdate() override;
    void DrawOverPicture() const override;
    /// On the 480x320 screen.
    float ListTop() const;

    float displayTime = 0;
};

} // namespace fangrove
