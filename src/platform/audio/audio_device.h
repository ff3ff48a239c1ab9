#pragma once

#include "platform/audio/audio_clip.h"

#include <memory>

namespace fangrove {

/// One sound as it plays. It falls silent when it is deleted.
class Voice {
public:
    virtual ~Voice() = default;
    /// Call once a frame. The first call starts the sound.
    virtual void Update(float volume, float pitch) = 0;
    virtual bool IsFinished() const = 0;
};

class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    /// Null when the device has no voice to spare.
    virtual std::unique_ptr<Voice> CreateVoice(AudioClipPtr clip, bool loop) = 0;
    virtual void SetPaused(bool paused) = 0;
};

} // namespace fangrove
