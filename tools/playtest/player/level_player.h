#pragma once

#include "gameplay/creatures/creature.h"
#include "playtest/player/hand.h"
#include "screens/level/overlay_screen.h"

#include <random>

namespace fangrove {

struct Skill {
    /// Seconds from the start of a lunge to letting go, give or take `reactionSpread`.
    float reactionTime = 0.2F;
    float reactionSpread = 0;
    /// The danger that it holds the finger for.
    float danger = 1;
    /// Whether it follows treasure maps.
    bool digs = true;
    /// Whether it taps through the overlays' animations, or waits them out as a first-time player
    /// would.
    bool hurries = true;
    std::uint32_t seed = 1;
};

/// Plays a continent, by the pointer alone. It watches what a person can see, and is never fooled
/// by a feint.
class LevelPlayer {
public:
    LevelPlayer(Hand& hand, Skill skill) : skill(skill), hand(hand), chance(skill.seed) {}

    Skill skill;

    static bool IsInLevel() { return Scene::Find<OverlayScreen>() != nullptr; }
    /// Both throw when there is none.
    static OverlayScreen& LevelScreen();
    static Creature& Opponent();

    /// Holds until a combat has begun, and goes on holding.
    void WalkToCombat();
    /// Holds at the skill's distance from the head.
    void HoldUntil(const std::function<bool()>& condition, std::string_view what);
    void HoldUntilLunge();

    /// Each of these walks to the next combat first, and ends with the finger up.
    /// Lets go after the reaction time, which may be too late.
    void Fight();
    /// Lets go before any strike, and late enough for it to count.
    void Flee();
    void GetBitten();

    /// Taps through the overlay's animations, unless the skill says otherwise, until its buttons
    /// are there.
    void HurryOverlay();
    /// Hurries the overlay, presses Continue and waits for it to go.
    void Continue();
    void Dig();

    /// From wherever it stands in a continent until that scene has ended. Says whether it was won.
    bool PlayContinent();

private:
    bool ShouldDigHere() const;
    void Walk();
    void LiftAndStep();

    Hand& hand;
    std::mt19937 chance;
};

} // namespace fangrove
