#pragma once

namespace fangrove {

/// What the player's side of a level needs of the level screen.
class LevelOverlays {
public:
    virtual void SnakeWon() = 0;
    virtual void SnakeEscaped() = 0;
    virtual void SnakeBitten() = 0;
    virtual void SnakeChicken() = 0;
    virtual void LevelWon() = 0;
    virtual void LevelLost() = 0;
    virtual void AddMoneyAward(int amount) = 0;
    virtual void CheckAchievements() = 0;

    /// The screen's buttons have the first claim on the finger.
    virtual void TryCheckButtons() = 0;
    virtual bool IsPressingButton() const = 0;
    virtual bool IsModal() const = 0;

    virtual void FadeToMainMenu() = 0;
    virtual void FadeToNextLevel() = 0;

protected:
    ~LevelOverlays() = default;
};

} // namespace fangrove
