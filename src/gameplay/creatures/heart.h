#pragma once

#include "platform/audio/audio_source.h"

namespace fangrove {

class PlayerControl;

/// The player's heartbeat before one creature: faster and louder as the danger grows.
class Heart {
public:
    Heart() = default;
    explicit Heart(const PlayerControl& player);

    void Simulate(float danger);
    /// 1 at a beat, falling quickly to 0.
    float GetHeartbeatValue() const;

private:
    float heartbeatThumbElapsed = 0;
    bool heartbeatFst = true;
    /// The share of a two-beat cycle left before the next beat.
    float heartbeatCooldown = 0;
    Handle<AudioSource> beatSoundFst;
    Handle<AudioSource> beatSoundSnd;
};

} // namespace fangrove
