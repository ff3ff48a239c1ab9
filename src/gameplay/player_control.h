#pragma once

#include "game/game.h"
#include "game/sound_source.h"
#include "gameplay/level_overlays.h"

namespace fangrove {

class Creature;
class SnakeEvent;
class SnakeMedia;

/// The player's side of a level. It reads the finger, keeps the ambience in step with the
/// encounter, passes each outcome on to the controller, the screen and the metrics, and decides
/// when the level is over.
class PlayerControl : public Component {
public:
    /// Whatever carries the player from one creature to the next.
    class Walker : public Component {
    public:
        virtual bool HasMorePaths() const = 0;
        /// Leaves the encounter and walks on.
        virtual void ContinuePath() = 0;
        /// Called while an overlay is shown.
        virtual void PreparePath() {}
    };

    static constexpr int EncountersLimit = Game::EncountersLimit;
    static constexpr int LossesLimit = Game::LossesLimit;
    static constexpr int ChickensLimit = Game::ChickensLimit;
    static constexpr int BitesLimit = Game::BitesLimit;

    Handle<Walker> feet;
    Handle<LevelOverlays> overlays;
    Handle<AudioSource> heartbeatSoundFst;
    Handle<AudioSource> heartbeatSoundSnd;
    /// Each of these three may be absent.
    Handle<AudioSource> ambientMusic;
    Handle<SoundSource> ambientEffect;
    Handle<AudioSource> ambientLoop;
    /// For snakes that have no media of their own.
    Template<SnakeMedia> defaultSnakeMedia;

    // From the creature.
    void SnakeWin(Creature& creature);
    void SnakeEscaped(Creature& creature);
    void SnakeBitten(Creature& creature);
    void SnakeChicken();

    // From the walker.
    void UpdateInput();
    void Encounter(SnakeEvent& event);
    void SetEncounterAlpha(float alpha);
    void ResetEncounterAlpha();

    // From the level screen.
    void ContinueSnakeOverlay();
    void PreparePath() const { feet->PreparePath(); }
    void CompleteEndLevelLost() const { overlays->FadeToMainMenu(); }
    void CompleteEndLevelWon() const { overlays->FadeToNextLevel(); }

    /// The finger is down, and the screen has not claimed it.
    bool IsTouched() const { return touched; }
    /// In pixels from the bottom left.
    Vec2 TouchPosition() const { return touchPos; }
    /// Both are null while walking.
    SnakeEvent* GetEncounter() const { return encounter.Get(); }
    Creature* GetCreature() const;
    /// 1 while walking, 0 with the camera at the creature.
    float GetEncounterAlpha() const;
    /// The coins for the last catch; 0 after a bite or an escape.
    int GetCachedSnakeAward() const { return cachedSnakeAward; }
    static int GetSerumLeft() { return Game::GetInstance()->GetSerumLeft(); }
    static int GetPoints() { return Game::GetInstance()->GetAccumulatedScore(); }
    bool IsComplete() const;

private:
    void Update() override;
    void UpdateSearchAudioVolume() const;
    void Award(int coins) const;
    static int SnakeMoneyAward(const Creature& creature);

    /// Seconds until the path continues; negative when it is not about to.
    float continueDelay = -1;
    int cachedSnakeAward = 0;
    bool touched = false;
    Vec2 touchPos{0};
    Handle<SnakeEvent> encounter;
    float encounterAlpha = 1;
    /// Seconds since the encounter let go of the fade; negative infinity while it holds it.
    float encounterResetTimer = 0;
};

} // namespace fangrove
