#pragma once

#include "platform/assets/assets.h"
#include "platform/audio/audio_device.h"
#include "platform/audio/fading_voices.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/draw/gui.h"
#include "platform/draw/screen.h"
#include "platform/input/input.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/window.h"
#include "platform/scene/scene.h"
#include "platform/services/application.h"
#include "platform/storage/prefs.h"

namespace fangrove {

/// What `main` or a test hands in. The same seed, clock and input replay exactly.
struct Devices {
    std::unique_ptr<Window> window = std::make_unique<HeadlessWindow>();
    std::unique_ptr<Clock> clock = std::make_unique<SteppedClock>();
    /// Without one the game is silent.
    std::unique_ptr<AudioDevice> audio;
    /// Without one nothing is saved.
    std::unique_ptr<PrefStorage> storage;
    Application::Links links;
    std::filesystem::path assets = Assets::Locate();
    std::uint32_t seed = 1;
};

/// Owns the devices and the services, and runs the frame. One can exist at a time.
class Runtime {
public:
    explicit Runtime(Devices devices = {});

    /// Loads a registered scene now. A failure to build it is thrown.
    void Open(std::string sceneName);
    void RunFrame();
    bool IsOver() const { return window->IsClosed() || Application::IsQuitting(); }

    /// Adds input as though it came from the window.
    void Inject(InputEvent event) { input.Enqueue(std::move(event)); }
    /// Moves the pointer to a screen point, in pixels from the bottom left, and holds or lifts it.
    void InjectPointer(Vec2 screenPoint, bool down);

    /// Where in the window a screen point lies.
    Vec2 ToWindow(Vec2 screenPoint) const { return screen.ToWindow(screenPoint); }

    /// When off, frames run as usual but only captures are drawn.
    bool presenting = true;

private:
    bool PollWindow();
    void Simulate();
    void AdvanceAudio();
    void Draw();
    void PrepareNewAssets(Graphics& graphics);
    void LoadRequestedScene();

    // The devices come first, since the scene's objects hold their resources.
    std::unique_ptr<Window> window;
    std::unique_ptr<Clock> clock;
    std::unique_ptr<AudioDevice> audio;
    /// After the scene, whose sounds fade out here when it goes, and before the device.
    FadingVoices fading;
    Time time;
    Random random;
    Screen screen;
    Input input;
    Prefs prefs;
    Assets assets;
    Gui gui;
    Application application;
    Scene scene;
    bool paused = false;
};

} // namespace fangrove
