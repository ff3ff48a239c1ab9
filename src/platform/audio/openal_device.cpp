/*
 * Plays clips through OpenAL, either on the system's output or on a loopback device that mixes on
 * request. CreateVoice gives each sound its own source, and StreamingVoice feeds it from a fixed
 * set of buffers that circle between the idle list and the source's queue. Each Update takes back
 * the played buffers, refills a few and starts the source if it is not playing. The al calls name
 * no context, so they act on the one that Context made current.
 */
#include "platform/audio/openal_device.h"

#include "platform/audio/audio_source.h"
#include "platform/audio/vorbis_decoder.h"
#include "platform/core/log.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <AL/efx.h>

#include <fcntl.h>
#include <unistd.h>

#include <array>

namespace fangrove {

namespace {

/// Decodes a little ahead of the mixer, so that neither long music nor many effects cost memory or
/// hold up a frame.
class StreamingVoice : public Voice {
public:
    StreamingVoice(ALuint source, AudioClipPtr clip, bool loop)
        : source(source), clip(std::move(clip)), decoder(this->clip->Encoded()), loop(loop) {
        alGenBuffers(chunkCount, buffers.data());
        idle.assign(buffers.begin(), buffers.end());
        alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
        alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    }

    // The source goes first, because OpenAL refuses to delete a buffer that is still queued on a
    // source.
    ~StreamingVoice() override {
        alSourceStop(source);
        alDeleteSources(1, &source);
        alDeleteBuffers(chunkCount, buffers.data());
    }

    // On the first call the source has not played yet, so it counts as stalled and starts once
    // chunks are queued. The same path restarts a source that ran dry because updates came too
    // late.
    void Update(float volume, float pitch) override {
        alSourcef(source, AL_GAIN, volume);
        alSourcef(source, AL_PITCH, pitch);
        // Read before the queue: a source that stops in between would replay what it has played.
        const bool stalled = Get(AL_SOURCE_STATE) != AL_PLAYING;
        // The new slot at the end of the idle list receives the name of the buffer that OpenAL
        // gives back.
        for (int played = Get(AL_BUFFERS_PROCESSED); played > 0; --played)
            alSourceUnqueueBuffers(source, 1, &idle.emplace_back());
        for (int chunk = 0; chunk < chunksPerUpdate && !idle.empty() && !ended; ++chunk)
            QueueChunk();
        if (stalled && idle.size() < chunkCount)
            alSourcePlay(source);
    }

    // Decoding ends before the sound does: the voice is finished only when the last queued buffers
    // have been played and taken back.
    bool IsFinished() const override { return ended && idle.size() == chunkCount; }

private:
    /// Together they outlast the load of a scene.
    static constexpr int chunkCount = 16;
    // At 44.1 kHz and normal pitch a chunk lasts about 93 ms, so 16 hold about 1.5 seconds and the
    // 3 of one update about 0.28.
    static constexpr std::size_t framesPerChunk = 4096;
    /// Enough for the longest frame, with some to spare.
    static constexpr int chunksPerUpdate = 3;

    int Get(ALenum property) const {
        ALint value = 0;
        alGetSourcei(source, property, &value);
        return value;
    }

    // Needs an idle buffer, which the loop in Update checks for.
    void QueueChunk() {
        // Sized for stereo; a mono clip uses only the first 4096 samples.
        std::array<std::int16_t, framesPerChunk * 2> storage{};
        const auto chunk = std::span(storage).first(framesPerChunk * decoder.Channels());
        auto samples = decoder.Read(chunk);
        // The chunk before this one may have been short, and the next starts at the beginning, so
        // a loop has no gap. A clip that gives nothing even after rewinding ends despite `loop`.
        if (samples.empty() && loop) {
            decoder.Rewind();
            samples = decoder.Read(chunk);
        }
        ended = samples.empty();
        if (ended)
            return;
        // OpenAL copies the samples, so the local storage may go when this returns.
        alBufferData(idle.back(), decoder.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16,
                     samples.data(), static_cast<ALsizei>(samples.size_bytes()),
                     decoder.SampleRate());
        alSourceQueueBuffers(source, 1, &idle.back());
        idle.pop_back();
    }

    ALuint source;
    // Declared before the decoder, which reads this clip's bytes and so must be built after it and
    // destroyed before it.
    AudioClipPtr clip;
    VorbisDecoder decoder;
    bool loop;
    bool ended = false;
    std::array<ALuint, chunkCount> buffers{};
    std::vector<ALuint> idle;
};

/// With no sound card, the system's libraries print a screenful of complaints of their own.
ALCdevice* OpenDeviceQuietly() {
    // Keeps a copy of the error stream to put back afterwards. The redirection holds for the whole
    // process while the device opens.
    const int standardError = dup(STDERR_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    dup2(nowhere, STDERR_FILENO);
    ALCdevice* device = alcOpenDevice(nullptr);
    dup2(standardError, STDERR_FILENO);
    close(nowhere);
    close(standardError);
    return device;
}

} // namespace

// Owns a device and its context. Either may be null after a failed opening, and the destructor
// allows for both.
struct OpenAlDevice::Context {
    Context(ALCdevice* device, const ALCint* attributes)
        : device(device), context(device ? alcCreateContext(device, attributes) : nullptr) {
        alcMakeContextCurrent(context);
    }

    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    // The order matters: a context should not be current when it is destroyed, and a device cannot
    // be closed while it still has one.
    ~Context() {
        alcMakeContextCurrent(nullptr);
        if (context)
            alcDestroyContext(context);
        if (device)
            alcCloseDevice(device);
    }

    ALCdevice* device;
    ALCcontext* context;
};

OpenAlDevice::OpenAlDevice(std::unique_ptr<Context> context) : context(std::move(context)) {}

OpenAlDevice::~OpenAlDevice() = default;

std::unique_ptr<OpenAlDevice> OpenAlDevice::Open() {
    // Nothing is positional and nothing has effects, whose buffers would take megabytes.
    constexpr std::array<ALCint, 5> attributes{ALC_HRTF_SOFT, ALC_FALSE, ALC_MAX_AUXILIARY_SENDS, 0,
                                               0};
    auto opened = std::make_unique<Context>(OpenDeviceQuietly(), attributes.data());
    // Without a device no context is created either, so this test covers both failures.
    if (!opened->context) {
        Log::Warning("No audio device was found, so the game will be silent.");
        return nullptr;
    }
    // The constructor is private, which rules out make_unique.
    return std::unique_ptr<OpenAlDevice>(new OpenAlDevice(std::move(opened)));
}

std::unique_ptr<OpenAlDevice> OpenAlDevice::OpenLoopback() {
    // clang-format off
    constexpr std::array<ALCint, 9> attributes{
        ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
        ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
        ALC_FREQUENCY, AudioSource::sampleRate,
        ALC_OUTPUT_LIMITER_SOFT, ALC_FALSE,
        0};
    // clang-format on
    auto opened = std::make_unique<Context>(alcLoopbackOpenDeviceSOFT(nullptr), attributes.data());
    if (!opened->context)
        throw std::runtime_error("Could not open OpenAL's loopback device");
    return std::unique_ptr<OpenAlDevice>(new OpenAlDevice(std::move(opened)));
}

std::unique_ptr<Voice> OpenAlDevice::CreateVoice(AudioClipPtr clip, bool loop) {
    // Zero never names a source, so it still fails the test below if OpenAL has none left to give.
    ALuint source = 0;
    alGenSources(1, &source);
    if (!alIsSource(source))
        return nullptr;
    return std::make_unique<StreamingVoice>(source, std::move(clip), loop);
}

void OpenAlDevice::SetPaused(bool paused) {
    (paused ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(context->device);
}

std::vector<float> OpenAlDevice::Render(int frames) {
    // Two floats a frame: 441 frames, or 10 ms, fill 882.
    std::vector<float> mix(static_cast<std::size_t>(frames) * 2);
    alcRenderSamplesSOFT(context->device, mix.data(), frames);
    return mix;
}

} // namespace fangrove
