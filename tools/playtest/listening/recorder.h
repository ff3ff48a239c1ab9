#pragma once

#include "platform/audio/audio_source.h"
#include "platform/audio/openal_device.h"
#include "playtest/listening/cut_finder.h"
#include "playtest/listening/wav_file.h"

#include <filesystem>
#include <fstream>

namespace fangrove {

/// Hears the game through the loopback device. The mix goes to mix.wav and each sound that starts
/// to a line of sounds.tsv, timed by the mix.
class Recorder : public AudioDevice {
public:
    static constexpr std::string_view soundsHeader = "time\tname\tvolume\tpitch";

    /// Makes the folder if need be. Throws when it cannot write there.
    explicit Recorder(const std::filesystem::path& folder);

    std::unique_ptr<Voice> CreateVoice(AudioClipPtr clip, bool loop) override;
    void SetPaused(bool paused) override { device->SetPaused(paused); }

    /// Mixes on until the mix is `seconds` long.
    void CatchUp(double seconds);
    double Seconds() const { return static_cast<double>(mix.Frames()) / AudioSource::sampleRate; }
    int SoundsStarted() const { return started; }
    const std::vector<CutFinder::Cut>& Cuts() const { return cuts.Cuts(); }

private:
    class LoggedVoice;

    void Note(const AudioClip& clip, float volume, float pitch);

    std::unique_ptr<OpenAlDevice> device = OpenAlDevice::OpenLoopback();
    WavFile mix;
    CutFinder cuts{AudioSource::sampleRate};
    std::ofstream sounds;
    int started = 0;
};

} // namespace fangrove
