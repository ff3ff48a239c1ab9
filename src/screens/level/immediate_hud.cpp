/*
 * Draws a finished HudFrame through immediate GUI calls and decides little itself, since opacities
 * and progress values come ready from the frame. Places are given on a canvas of 480 by 320 and
 * mapped to the screen by Rez, while sizes in canvas units are multiplied by unit or halfUnit.
 * Draw and Write do nothing at opacity 0, so most methods pass on hidden elements without a test.
 * Write returns the area that a line took, from which neighbours such as a price's coin are
 * placed. Within a method, later calls lie on top of earlier ones.
 */
#include "screens/level/immediate_hud.h"

#include "game/rez.h"
#include "game/treasure_quests.h"
#include "platform/draw/gui.h"
#include "platform/draw/screen.h"
#include "screens/level/level_layout.h"

namespace fangrove {
namespace {

using enum TextKey;

// Text scales, for one pixel to the canvas unit.
constexpr float defFntSize = 0.5F;
constexpr float defOverlayFontSize = 0.315F;
constexpr float overlayLineScale = defFntSize * defOverlayFontSize;

constexpr float multHeight = 32;
constexpr float dimming = 0.5F;
constexpr float fingerArrowsSize = 0.8F * 450;
constexpr float smallCoinSize = 16;
constexpr float balanceCoinSize = 24;
/// Keeps the tail of a comma in the balance off the screen's edge.
constexpr float descent = 3;

Vec2 Stretched(float x, float y) {
    return Rez::Vector2From480x320(x, y, true, true, false);
}

Vec2 Bordered(Vec2 point) {
    // Differs from Stretched in the last flag alone. The lines in a box must go through this one
    // to keep their place on the box's picture, which is mapped with borders too.
    return Rez::Vector2From480x320(point.x, point.y, true, true, true);
}

void Draw(Rect area, const TexturePtr& picture, float opacity, Color tint = {}) {
    // The opacity replaces the tint's own alpha and is not multiplied by it. A caller whose tint
    // carries an alpha has to pass that as the opacity, as DrawCoinAfter does.
    if (opacity > 0)
        Gui::DrawTexture(area, picture, tint.WithAlpha(opacity));
}

void Draw(const HudFrame::Button& button, const ButtonPictures& pictures) {
    Draw(button.area, button.pressed ? pictures.pressed : pictures.normal, button.opacity);
}

/// Twice the neutral alpha, so that a button's words are solid once it has half faded in.
Color CaptionColor(const HudFrame::Button& button) {
    return button.captionColor.WithAlpha(1);
}

} // namespace

ImmediateHud::ImmediateHud(const HudFrame& frame, const InGameOnGUIElements& pictures,
                           TextRenderer& text)
    : frame(frame), pictures(pictures), text(text), unit(Rez::BorderedScale()),
      halfUnit(Rez::BorderedScale(0.5F)) {}

void ImmediateHud::DrawFingerArrows(Vec2 target) const {
    Draw(Rect::Centered(target, Vec2(fingerArrowsSize * Rez::GetPhysicalScale())),
         pictures.placeFingerArrowsTexture, frame.fingerArrowsOpacity);
}

void ImmediateHud::DrawBackButton() const {
    Draw(frame.backButton, pictures.backButton);
}

void ImmediateHud::DrawAdditionCoin() const {
    const float size = smallCoinSize * unit;
    // DrawAddition ends its text smallCoinSize units left of the money corner, and this coin fills
    // that gap. Both must use the same size.
    Draw({MoneyCorner().x - size + unit, Screen::Height() / 2 - size + unit / 2, size, size},
         pictures.coinTex, frame.moneyAddition.opacity);
}

void ImmediateHud::DrawDanger() const {
    if (frame.dangerOpacity <= 0)
        return;
    // The clear middle is left undrawn. If it spanned 0.5 of the picture, each edge would be 0.25
    // wide: two strips run the full width, and the side strips cover only the height between them,
    // so no corner is blended twice.
    constexpr float edge = (1 - LevelLayout::vignetteClearOnDiagonals) / 2;
    constexpr float middle = 1 - 2 * edge;
    const Vec2 screen = Screen::Size();
    Gui::SetColor(pictures.dangerOverlayTint.WithAlpha(frame.dangerOpacity));
    for (const Rect uv : {Rect{0, 0, 1, edge}, Rect{0, 1 - edge, 1, edge},
                          Rect{0, edge, edge, middle}, Rect{1 - edge, edge, edge, middle}})
        Gui::DrawTexture({uv.x * screen.x, (1 - uv.YMax()) * screen.y, uv.width * screen.x,
                          uv.height * screen.y},
                         pictures.dangerTex, uv);
    // The colour is shared GUI state, and left as it is it would tint later pictures that bring no
    // colour of their own.
    Gui::SetColor(Color::White());
}

void ImmediateHud::DrawFingerHint() const {
    Write(Game::LocalizedText(INGAME_PLACEFINGER), Stretched(240, 84),
          {text.fontMapMedium, 0.18F * unit}, frame.fingerHintOpacity);
}

void ImmediateHud::DrawQuestButtons() const {
    const HudFrame::Button& dig = frame.digButton;
    Draw(dig, pictures.digButton);
    // The price stands 8 units left of the centre, half a small coin, to make room for the coin
    // after it. At opacity 0 the returned area is empty, but then the coin is not drawn either.
    const Rect price =
        Write(std::to_string(TreasureQuests::DigPrice), dig.area.Center() - Vec2(8 * unit, 0),
              {text.fontMapMedium, 0.16F * unit}, dig.opacity, CaptionColor(dig));
    DrawCoinAfter(price, smallCoinSize, Color::White(dig.opacity));
    Draw(frame.mapButton, pictures.mapButton);
}

void ImmediateHud::DrawScore() const {
    const Vec2 corner = Rez::Vector2From480x320(8, 4, false, true, false);
    // The suffix comes first because its width decides where the score, which is aligned to the
    // right, has to end.
    const Rect suffix = Write(Game::LocalizedText(INGAME_POINTSSUFFIX), corner + Vec2(0, 8 * unit),
                              {text.fontMapSmall, unit * defFntSize * 0.25F, {1, 0}}, 1);
    Write(frame.score, corner - Vec2(suffix.width + 2 * unit, 0),
          {text.fontMapLarge, unit * defFntSize * 0.5F, {1, 0}}, 1);
}

void ImmediateHud::DrawSerum() const {
    using namespace LevelLayout;
    const float floor = Rez::Vector2From480x320(0, 4, true, false, false).y;
    Vec2 center(frame.backButton.area.Center().x, floor - bottleHeight / 2 * unit);
    for (const float opacity : frame.doses) {
        // A used dose swells as it fades: at opacity 0.5 it is twice its size, and near 0 three
        // times. The spacing below does not depend on it, so the other doses stay put.
        const Vec2 size = Vec2(bottleWidth, bottleHeight) * unit * Lerp(3, 1, opacity);
        Draw(Rect::Centered(center, size), pictures.serumTex, opacity);
        center.x += bottleSpacing * unit;
    }
}

void ImmediateHud::DrawIcons() const {
    using namespace LevelLayout;
    using enum EncounterRecord::State;
    // Centres the column 160 units below the top margin by going up half its length. Four icons,
    // for instance, would begin two spacings above that point.
    const float top = Stretched(0, 4).y + 160 * unit -
                      iconSpacing * static_cast<float>(frame.icons.size()) / 2 * halfUnit;
    const Vec2 size(iconSize * halfUnit);
    Vec2 center(frame.backButton.area.Center().x, top + size.y / 2);
    for (const auto [state, arrival] : frame.icons) {
        Draw(Rect::Centered(center, size), pictures.snakeIconTextureEmpty, 1);
        // The result lies over the empty icon and shrinks onto it: at an arrival of 0.5 it is
        // three times its size and half opaque.
        if (state != Empty)
            Draw(Rect::Centered(center, size * Lerp(5, 1, arrival)),
                 state == snakeStateWon ? pictures.snakeIconTextureSuccess
                                        : pictures.snakeIconTextureFail,
                 arrival);
        center.y += iconSpacing * halfUnit;
    }
}

void ImmediateHud::DrawOverlay(const TexturePtr& blackTexture) const {
    // The flee texts and the encounter's value belong to play without a box, so these two types
    // share a branch. Texts that do not apply have opacity 0 and are skipped.
    if (frame.overlayType == OverlayType::None || frame.overlayType == OverlayType::ChickenPaused) {
        DrawFleeTexts();
        DrawEncounterValue();
    } else if (frame.shoutoutProgress) {
        DrawShoutout(*frame.shoutoutProgress);
    } else {
        // The order matters: the black sheet dims the level, the box covers the sheet, and buttons
        // and lines go on top. At full opacity the sheet is half transparent.
        Draw(Rez::RectCoveringEntireScreen(), blackTexture, dimming * frame.boxOpacity);
        Draw(Rez::RectFrom480x320Bordered(LevelLayout::box), frame.overlay.picture,
             frame.boxOpacity);
        DrawBoxButtons();
        DrawBoxItems();
    }
}

void ImmediateHud::DrawEncounterValue() const {
    const HudFrame::EncounterValue& value = frame.encounterValue;
    // Slides in from beyond the left edge: the factor runs from -1 through 0, where the text is
    // centred on the edge, to 1.
    const Vec2 top = Stretched(96, 2) * Vec2(2 * value.slideIn - 1, 1);
    const Vec2 middle = top + Vec2(0, multHeight * halfUnit / 2);
    const float scale = 0.25F * halfUnit;
    Write(value.points.text, top + Vec2(0, multHeight * halfUnit),
          {text.fontMapLarge, halfUnit * value.pointsScale * 0.5F, {0.5F, 0}},
          value.points.opacity);
    // The old multiplier shrinks to nothing while the new one comes down from three times its
    // size. Halfway through, the old one is at half size and the new one at double.
    Write(value.oldMultiplier.text, middle,
          {text.fontMapLarge, scale * (1 - value.multiplierChange)}, value.oldMultiplier.opacity);
    Write(value.newMultiplier.text, middle,
          {text.fontMapLarge, scale * Lerp(3, 1, value.multiplierChange)},
          value.newMultiplier.opacity);
}

void ImmediateHud::DrawFleeTexts() const {
    // Floats from 80 canvas units down the screen to its top: at a rise of 0.25 the text stands at
    // 60.
    for (const HudFrame::FleeText& flee : frame.fleeTexts)
        Write(flee.text, Stretched(240, Lerp(80, 0, flee.rise)),
              {text.fontMapMedium, unit * defFntSize * 0.35F, {0.5F, 1}}, flee.opacity);
}

void ImmediateHud::DrawShoutout(float progress) const {
    // The shout grows from half to full size while it fades. The same factor lifts it, from an
    // eighth of the screen's height above the middle to a quarter, so that larger letters still
    // have room below.
    const float growth = Lerp(0.5F, 1, progress);
    const Lettering lettering{text.fontMapMedium, growth * unit * 2 * overlayLineScale};
    const Vec2 at = Stretched(240, 160) - Vec2(0, growth * Screen::Height() / 4);
    const OverlayContent& content = frame.overlay;
    Write(frame.overlayType == OverlayType::OutcomeBitten ? "Ouch!" : content.shoutout, at,
          lettering, 1 - progress);
    if (!content.secondShoutout.empty())
        Write(" " + content.secondShoutout, at + Vec2(0, 128 * lettering.scale), lettering,
              1 - progress);
}

void ImmediateHud::DrawBoxItems() const {
    const OverlayContent& content = frame.overlay;
    // Reads the mark without a test, so each call has to check first that there is one. It is
    // drawn once, either before the lines or after them.
    const auto drawMark = [&] {
        Draw(Rez::RectFrom480x320Bordered(content.mark->area), content.mark->picture,
             frame.boxOpacity, content.mark->tint);
    };
    if (content.mark && content.mark->underLines)
        drawMark();
    // Every line keeps its scale: the widths that the meshes shrink into are theirs alone.
    for (const OverlayContent::Line& line : content.lines) {
        const bool isSmall = line.style == OverlayContent::Line::Style::Small;
        Write(line.text, Bordered(line.at),
              {isSmall ? text.fontMapSmall : text.fontMapMedium,
               unit * overlayLineScale * (isSmall ? 0.75F : 1), AnchorFractions(line.anchor)},
              frame.boxOpacity);
    }
    if (content.mark && !content.mark->underLines)
        drawMark();
}

void ImmediateHud::DrawBoxButtons() const {
    const HudFrame::Button& onward = frame.continueButton;
    Draw(onward, pictures.continueButton);
    Write(Game::LocalizedText(OVERLAY_CONTINUEBUTTON), onward.area.Center(),
          {text.fontMapSmall, 0.13F * unit}, onward.opacity, CaptionColor(onward));

    // Without an outcome this button keeps its default opacity of 0, and everything below is
    // skipped.
    const HudFrame::Button& retry = frame.retryButton;
    const Vec2 center = retry.area.Center();
    Draw(retry, pictures.retryButton);
    const Rect price =
        Write(std::to_string(Game::GetUndoPrice()), center - Vec2(6 * unit, 0),
              {text.fontMapSmall, 0.12F * unit, {0.5F, 0}}, retry.opacity, CaptionColor(retry));
    DrawCoinAfter(price, 12, retry.coinTint.WithAlpha(retry.opacity));
    // The price hangs from the centre line, and the caption ends a tenth of its height above it,
    // so the two do not touch.
    Write(Game::LocalizedText(OVERLAY_RETRYBUTTON), center,
          {text.fontMapSmall, 0.12F * unit, {0.5F, 1.1F}}, retry.opacity, CaptionColor(retry));
}

void ImmediateHud::DrawAddition() const {
    Write(frame.moneyAddition.text, {MoneyCorner().x - smallCoinSize * unit, Screen::Height() / 2},
          {text.fontMapMedium, 0.16F * unit, {1, 1}}, frame.moneyAddition.opacity);
}

void ImmediateHud::DrawBalance() const {
    const Vec2 corner = MoneyCorner();
    const float size = balanceCoinSize * unit;
    const Vec2 end = corner - Vec2(size, descent * unit);
    float scale = 0.24F * unit;
    // On a screen no wider than the canvas, a balance of a thousand coins or more would run over
    // Continue, which stands just above the bottom edge. While it shows, the balance ends short
    // of it.
    const HudFrame::Button& onward = frame.continueButton;
    // The first test asks whether Continue is showing, the second whether the top of the text
    // would reach above that button's lower edge. Only then is the scale fitted to the width
    // between the button and the coin.
    if (onward.opacity > 0 && end.y - TextRenderer::LineHeight(scale) < onward.area.YMax())
        scale = text.FitScale(frame.balance, scale, end.x - onward.area.XMax());
    // The shake moves the number alone; the coin beside it stands still.
    Write(frame.balance, end + Vec2(frame.refusalShake * unit, 0),
          {text.fontMapMedium, scale, {1, 1}}, 1, frame.balanceColor);
    Draw({corner.x - size + unit, corner.y - size + unit / 2, size, size}, pictures.coinTex, 1);
}

void ImmediateHud::DrawTitles() const {
    DrawTitle(frame.levelTitle);
    DrawTitle(frame.creatureTitle);
}

void ImmediateHud::DrawTitle(const HudFrame::FadingText& title) const {
    const Lettering lettering{text.fontMapMedium, unit * overlayLineScale, {0.5F, 0}};
    const Vec2 top = Stretched(240, 8);
    Write(title.text, top, lettering, title.opacity);
    // The difficulty takes the opacity of the title above it, so it comes and goes with either
    // title.
    Write(frame.difficulty, top + Vec2(0, 21.6F * unit), lettering, title.opacity,
          frame.difficultyColor);
}

Rect ImmediateHud::Write(std::string_view line, Vec2 at, const Lettering& lettering,
                         float opacity) const {
    return Write(line, at, lettering, opacity, text.baseColor);
}

Rect ImmediateHud::Write(std::string_view line, Vec2 at, const Lettering& lettering, float opacity,
                         Color color) const {
    // The empty area returned here has no width, so nothing may be placed by it unless that is
    // hidden as well.
    if (opacity <= 0)
        return {};
    // Here the opacity is multiplied by the colour's alpha, unlike in Draw. A neutral alpha of 0.5
    // at half opacity gives 0.25, while a button's caption, with alpha 1, gives 0.5.
    return text.DrawTextLine(lettering.map, color.WithAlpha(color.a * opacity), at.x, at.y,
                             lettering.scale, line, lettering.justify.x, lettering.justify.y);
}

void ImmediateHud::DrawCoinAfter(Rect line, float size, Color tint) const {
    // Leaves a gap of one unit: a coin of 16 has its centre 9 units past the end of the line.
    const Vec2 center(line.XMax() + (1 + size / 2) * unit, line.Center().y + unit / 2);
    Draw(Rect::Centered(center, Vec2(size * unit)), pictures.coinTex, tint.a, tint);
}

Vec2 ImmediateHud::MoneyCorner() {
    // Shared by the balance, the addition and their coins, so that they line up along the right
    // edge.
    return Rez::Vector2From480x320(2, 2, false, false, false);
}

} // namespace fangrove
