#pragma once

#include "platform/audio/audio_device.h"

#include <vector>

namespace fangrove {

class OpenAlDevice : public AudioDevice {
public:
    /// The system's sound output. When there is none, warns and gives null.
    static std::unique_ptr<OpenAlDevice> Open();
    /// A device with no limiter that mixes only when asked to Render. Throws on failure.
    static std::unique_ptr<OpenAlDevice> OpenLoopback();

    ~OpenAlDevice() override;

    std::unique_ptr<Voice> CreateVoice(AudioClipPtr clip, bool loop) override;
    void SetPaused(bool paused) override;

    /// The next stretch of a loopback device's mix: interleaved stereo at 44.1 kHz.
    std::vector<float> Render(int frames);

private:
    struct Context;

    explicit OpenAlDevice(std::unique_ptr<Context> context);

    std::unique_ptr<Context> context;
};

} // namespace fangrove
