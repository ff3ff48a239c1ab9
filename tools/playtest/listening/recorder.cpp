/*
 * Renders the game's sound into a WAV file as game time advances, and logs each sound as it
 * starts. CreateVoice wraps the device's voice in a LoggedVoice, whose first update calls Note.
 * CatchUp renders the frames still missing and hands the same stretch to the file and to the cut
 * finder. The length of the mix is the clock for both.
 */
#include "playtest/listening/recorder.h"

#include <fmt/ostream.h>

#include <cmath>
#include <utility>

namespace fangrove {

namespace {

const std::filesystem::path& Made(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    return folder;
}

} // namespace

/// Tells the recorder how the sound begins: its first update starts it.
class Recorder::LoggedVoice : public Voice {
public:
    LoggedVoice(Recorder& recorder, AudioClipPtr clip, std::unique_ptr<Voice> voice)
        : recorder(recorder), clip(std::move(clip)), voice(std::move(voice)) {}

    void Update(float volume, float pitch) override {
        // Volume and pitch are first known here, so a voice that is never updated leaves no line.
        if (!std::exchange(started, true))
            recorder.Note(*clip, volume, pitch);
        voice->Update(volume, pitch);
    }

    bool IsFinished() const override { return voice->IsFinished(); }

private:
    // The recorder must outlive the voices that it hands out.
    Recorder& recorder;
    AudioClipPtr clip;
    std::unique_ptr<Voice> voice;
    bool started = false;
};

// The mix is initialised before the sounds, so making the folder here serves both files.
Recorder::Recorder(const std::filesystem::path& folder)
    : mix(Made(folder) / "mix.wav", AudioSource::sampleRate),
      sounds(folder / "sounds.tsv", std::ios::trunc) {
    if (!sounds)
        throw std::runtime_error("Could not write " + (folder / "sounds.tsv").string());
    fmt::print(sounds, "{}\n", soundsHeader);
}

std::unique_ptr<Voice> Recorder::CreateVoice(AudioClipPtr clip, bool loop) {
    auto voice = device->CreateVoice(clip, loop);
    if (!voice)
        return nullptr;
    return std::make_unique<LoggedVoice>(*this, std::move(clip), std::move(voice));
}

void Recorder::CatchUp(double seconds) {
    // Counted from the total length and not from the last call, so rounding never adds up. At
    // 48000 Hz, 0.5 s with 23200 frames written leaves 800 due.
    const long due = std::lround(seconds * AudioSource::sampleRate) - mix.Frames();
    if (due <= 0)
        return;
    const std::vector<float> stretch = device->Render(static_cast<int>(due));
    mix.Append(stretch);
    cuts.Hear(stretch);
}

/// Names a sound as the game loads it: its path under the assets, without the file type.
void Recorder::Note(const AudioClip& clip, float volume, float pitch) {
    const std::string name =
        std::filesystem::path(clip.Name()).replace_extension().generic_string();
    fmt::print(sounds, "{:.3f}\t{}\t{:.3f}\t{:.3f}\n", Seconds(), name, volume, pitch);
    ++started;
}

} // namespace fangrove
