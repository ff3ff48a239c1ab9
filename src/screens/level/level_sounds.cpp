/*
 * Plays the level screen's sounds through handles that may be unset, and picks the tick and the
 * closing sound of a coin count.
 */
#include "screens/level/level_sounds.h"

#include "platform/core/log.h"

namespace fangrove {
namespace {

constexpr int leastMediumAward = 5;
constexpr int leastBigAward = 13;

} // namespace

void LevelSounds::TryPlay(const Handle<AudioSource>& sound) {
    if (sound)
        sound->Play();
    else
        Log::Warning("Failed to play audio source");
}

void LevelSounds::TryPlay(const Handle<SoundSource>& sound) {
    if (sound)
        sound->PlayAudio();
    else
        Log::Warning("Failed to play sound source");
}

void LevelSounds::PlayCountTick(int index) const {
    // The empty list has to be ruled out first, as the modulo would divide by zero. With three
    // ticks, index 7 plays tick 1.
    if (audioPreCounts.empty())
        Log::Warning("No preCounts allocated");
    else if (const auto& tick = audioPreCounts[index % audioPreCounts.size()])
        tick->Play();
    else
        Log::Warning("Missing preCount assignment");
}

// Awards of 1 to 4 coins close small, 5 to 12 medium; zero stays silent.
void LevelSounds::PlayCountEnd(int coins) const {
    if (coins >= leastBigAward)
        TryPlay(audioPostCountBig);
    else if (coins >= leastMediumAward)
        TryPlay(audioPostCountMedium);
    else if (coins > 0)
        TryPlay(audioPostCountSmall);
}

} // namespace fangrove
