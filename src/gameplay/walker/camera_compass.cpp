/*
 * Draws the touch compass: a ring around the touch point, a finger print, and two opposite needles
 * along the walk. Touch state and speed come from the walker's update, while the player's
 * encounter alpha shifts the ring toward danger and fades the needles as the camera nears a
 * creature.
 */
#include "game/rez.h"
#include "gameplay/walker/camera_control.h"
#include "platform/draw/gui.h"

#include <algorithm>

namespace fangrove {

namespace {

// In pixels, before scaling.
constexpr float compassScale = 0.8F;
constexpr float ringSize = 370;
constexpr float needleOrbit = 175;
const Vec2 needleSize(103, 290);
constexpr float smallestNeedle = 0.25F;

/// Seconds for each half of the warning's blink, and for the finger print's fade.
constexpr float blinkDuration = 0.25F;

} // namespace

Color CameraControl::CompasTint() const {
    if (touched)
        return crosshairTintNormal;
    // At 0.1 seconds after release, 0.1 / 0.25 floors to 0 and the warning is lit; at 0.3 it
    // floors to 1 and is dark.
    const bool isLit = FloorToInt(releasedTime / blinkDuration) % 2 == 0;
    return isLit && !pauseFingerPrintAnimation ? crosshairTintWarn : Color::Black(0);
}

void CameraControl::TryDrawCompas(float opacity) const {
    if (opacity <= 0)
        return;
    const float scale = Rez::GetPhysicalScale() * compassScale;
    const Rect square = Rect::Centered(GetTarget(), Vec2(ringSize * scale));
    const Color tint = CompasTint();
    const float walking = player->GetEncounterAlpha();

    // The ring keeps half its opacity at the creature, since it still has to show the danger
    // there, while the needles fade out.
    Color ring = tint.WithAlpha(tint.a * Lerp(0.5F, 1, walking));
    if (const Creature* creature = encounter ? encounter->snake.Get() : nullptr) {
        // The ring answers the finger at once, where the danger itself lags behind.
        const bool lags = creature->riskType == Creature::RiskType::SmoothedProvokation;
        const float risk = lags ? creature->GetProvokation() : creature->GetRiskAlpha();
        // Danger grows with closeness: a walking alpha of 0.25 and a risk of 0.8 blend in 0.75 *
        // 0.8 = 0.6 of the danger color.
        ring = Lerp(ring, crosshairTintDanger, (1 - walking) * risk);
        ring.a *= creature->DangerCurve();
    }
    Gui::DrawTexture(square, crosshairRingTex, ring.WithAlpha(ring.a * opacity));

    // The print fades out under the finger and back in after release. A press of 0.1 seconds
    // leaves 1 - 0.4 = 0.6. Clamp01 below holds it at either end afterwards.
    const float print = touched ? 1 - pressedTime / blinkDuration : releasedTime / blinkDuration;
    Gui::DrawTexture(square, crosshairPrintTex,
                     crosshairTintPrint.WithAlpha(Clamp01(print) * opacity));

    // Both needles draw with this shared color, so it is put back to white after them.
    Gui::SetColor(tint.WithAlpha(tint.a * std::min(walking, 1.0F) * opacity));
    DrawCompasNeedle(GetTarget(), speed / maxSpeed, crosshairBaseRotation, scale);
    // The ratio has the opposite sign, so the needle in the direction of travel is the one that
    // grows. At half speed that one has a scale of 0.625.
    DrawCompasNeedle(GetTarget(), -speed / maxSpeed, crosshairBaseRotation + 180, scale);
    Gui::SetColor(Color::White());
}

void CameraControl::DrawCompasNeedle(Vec2 origin, float ratio, float baseRotDeg,
                                     float scale) const {
    // The heading of the walk on the ground, measured from z toward x: a tangent along z adds
    // nothing to the base rotation, one along x adds 90 degrees. The same angle places the needle
    // on its orbit and turns it.
    const float radians = baseRotDeg * radiansPerDegree + std::atan2(tang.x, tang.z);
    const Vec2 center = origin + needleOrbit * scale * Vec2(std::cos(radians), std::sin(radians));
    const Gui::ScopedRotation rotation(radians / radiansPerDegree, center);
    Gui::DrawTexture(Rect::Centered(center, needleSize * scale * Lerp(smallestNeedle, 1, ratio)),
                     crosshairArrowTex);
}

} // namespace fangrove
