#pragma once

// What the controller needs of two components that stand on higher floors.
namespace fangrove {

/// A creature, as far as scoring goes.
class ScoredCreature {
public:
    virtual int GetCreatureTypeId() const = 0;
    /// Seconds from the end of its strike's opening to the player's release.
    virtual float GetReactionDelay() const = 0;
    virtual float ComputeFullPointAward() const = 0;

protected:
    ~ScoredCreature() = default;
};

/// The music that runs on across the menus.
class MenuMusic {
public:
    virtual void PlayLoop() = 0;
    virtual void FadeLoop(float delay, float duration) = 0;
    virtual void StopLoop() = 0;

protected:
    ~MenuMusic() = default;
};

} // namespace fangrove
