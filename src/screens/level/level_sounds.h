#pragma once

#include "game/sound_source.h"

#include <vector>

namespace fangrove {

/// What the level screen plays. A sound that is not set is reported and left out.
struct LevelSounds {
    Handle<AudioSource> audioChickenPaused;
    Handle<AudioSource> audioLevelWon;
    Handle<AudioSource> audioLevelLost;
    Handle<SoundSource> audioOutcomeWon;
    Handle<AudioSource> audioOutcomeBitten;
    /// For an escape.
    Handle<AudioSource> audioOutcomeChicken;
    Handle<AudioSource> audioMapFound;
    Handle<AudioSource> audioTreasureFound;
    Handle<AudioSource> audioTreasureElsewhere;

    /// The ticks of a coin count, in turn, and what closes it.
    std::vector<Handle<AudioSource>> audioPreCounts;
    Handle<AudioSource> audioPostCountSmall;
    Handle<AudioSource> audioPostCountMedium;
    Handle<AudioSource> audioPostCountBig;

    Handle<AudioSource> audioCoinShower;
    Handle<AudioSource> audioAchievementAnnounce1;
    Handle<AudioSource> audioAchievementAnnounce2;

    static void TryPlay(const Handle<AudioSource>& sound);
    static void TryPlay(const Handle<SoundSource>& sound);
    void PlayCountTick(int index) const;
    void PlayCountEnd(int coins) const;
};

} // namespace fangrove
