#pragma once

#include "gui/text_renderer.h"
#include "screens/level/hud_frame.h"

namespace fangrove {

/// Draws the parts of a HudFrame in the GUI pass. One lasts for a single pass.
class ImmediateHud {
public:
    ImmediateHud(const HudFrame& frame, const InGameOnGUIElements& pictures, TextRenderer& text);

    // These have no counterpart among the meshes.
    void DrawFingerArrows(Vec2 target) const;
    void DrawBackButton() const;
    void DrawAdditionCoin() const;

    void DrawDanger() const;
    void DrawFingerHint() const;
    void DrawQuestButtons() const;
    void DrawScore() const;
    void DrawSerum() const;
    void DrawIcons() const;
    /// Or, when there is no box, what the encounter is worth.
    void DrawOverlay(const TexturePtr& blackTexture) const;
    /// The coins of an award, which the coin after it follows.
    void DrawAddition() const;
    void DrawBalance() const;
    void DrawTitles() const;

private:
    /// How to draw a line.
    struct Lettering {
        const TexturePtr& map;
        float scale;
        Vec2 justify{0.5F};
    };

    void DrawEncounterValue() const;
    void DrawFleeTexts() const;
    void DrawShoutout(float progress) const;
    void DrawBoxButtons() const;
    /// The lines and the mark, over the buttons.
    void DrawBoxItems() const;
    void DrawTitle(const HudFrame::FadingText& title) const;

    Rect Write(std::string_view line, Vec2 at, const Lettering& lettering, float opacity) const;
    Rect Write(std::string_view line, Vec2 at, const Lettering& lettering, float opacity,
               Color color) const;
    /// To the right of a line, `size` canvas units wide.
    void DrawCoinAfter(Rect line, float size, Color tint) const;
    /// The point that the money is counted from, in the bottom right corner.
    static Vec2 MoneyCorner();

    const HudFrame& frame;
    const InGameOnGUIElements& pictures;
    TextRenderer& text;
    /// Pixels per canvas unit, and the gentler scale of the things that grow only half as fast.
    float unit;
    float halfUnit;
};

} // namespace fangrove
