/*
 * Drives the game one frame at a time: window events and the clock feed input and time, the scene
 * takes its steps, and sound and picture follow from the result. Only then are destroyed objects
 * removed and a requested scene loaded, so whatever a step destroys stays in the scene until the
 * picture is drawn. Where slow work should not count as frame time, an extra lap of the clock is
 * taken and its result dropped.
 */
#include "platform/runtime/runtime.h"

#include "platform/audio/audio_source.h"
#include "platform/core/log.h"
#include "platform/core/memory.h"

namespace fangrove {

namespace {

// FindAll already keeps to active objects; this also leaves out components that are disabled or
// not yet created.
template <class T>
std::vector<const T*> Running() {
    std::vector<const T*> running;
    for (const T* component : Scene::FindAll<T>())
        if (component->IsRunning())
            running.push_back(component);
    return running;
}

Screen::Quality CurrentQuality() {
    return static_cast<Screen::Quality>(Screen::QualityLevel());
}

Picture ComposePicture() {
    Picture picture{.gui = Gui::Quads(),
                    .screenSize = Screen::Size(),
                    .quality = CurrentQuality(),
                    .time = Time::SinceSceneLoad()};
    // Gathered once, so that each camera composes its view from the same list.
    const auto renderers = Running<Renderer>();
    for (const Camera* camera : Running<Camera>())
        picture.views.push_back(ComposeView(*camera, renderers));
    return picture;
}

} // namespace

// The size and DPI come from the member window, which is declared before the screen and so is
// already set; devices.window has been moved from by then.
Runtime::Runtime(Devices devices)
    : window(std::move(devices.window)), clock(std::move(devices.clock)),
      audio(std::move(devices.audio)), random(devices.seed), screen(window->Size(), window->Dpi()),
      prefs(std::move(devices.storage)), assets(std::move(devices.assets)),
      application(std::move(devices.links)) {}

// Load only notes the request. An unknown name is logged and makes none, so nothing is loaded then
// unless an earlier request was waiting.
void Runtime::Open(std::string sceneName) {
    Scene::Load(std::move(sceneName));
    LoadRequestedScene();
}

void Runtime::InjectPointer(Vec2 screenPoint, bool down) {
    Inject(PointerChanged{ToWindow(screenPoint), down});
}

void Runtime::RunFrame() {
    // While the window is minimised the frame ends here: game time stands still, nothing is
    // simulated or saved, and a requested scene waits.
    if (!PollWindow())
        return;
    input.BeginFrame(screen);
    time.Advance(clock->Lap());
    prefs.Refresh();
    Simulate();
    AdvanceAudio();
    Draw();
    scene.RemoveDestroyed();
    assets.EndFrame();
    LoadRequestedScene();
    // Comes after any load, so that what a scene sets while it is built is in place for this
    // commit.
    if (const auto saved = prefs.Commit(Time::Now()))
        saveNotice.Note(*saved, Time::Now());
}

bool Runtime::PollWindow() {
    for (InputEvent& event : window->PollEvents())
        input.Enqueue(std::move(event));
    const bool minimised = window->IsMinimised();
    // The exchange runs with or without audio, so that paused stays right, and the device is told
    // only when the state changes.
    if (minimised != std::exchange(paused, minimised) && audio)
        audio->SetPaused(minimised);
    // Throws away the time spent minimised, so that the first frame back does not get it as one
    // long step.
    if (minimised)
        clock->Lap();
    else
        screen.SetWindowSize(window->Size());
    return !minimised;
}

void Runtime::Simulate() {
    application.DeliverAnswers();
    scene.Run(&Component::Update);
    scene.StepRoutines();
    scene.Run(&Component::Animate);
    scene.Run(&Component::LateUpdate);
    gui.BeginPass();
    scene.Run(&Component::OnGUI, Gui::BeginTurn);
    saveNotice.Draw(Time::Now());
    gui.EndPass();
}

void Runtime::AdvanceAudio() {
    // Goes through all components, not just the running ones, so a source on an inactive object is
    // advanced too. The device passed on is null in a silent game.
    for (Component* component : scene.Components())
        if (auto* source = dynamic_cast<AudioSource*>(component))
            source->Advance(Time::Delta(), audio.get(),
                            source->Object().IsKeptAcrossScenes() ? 1 : Scene::SoundVolume());
    fading.Advance(Time::Delta());
}

void Runtime::Draw() {
    const auto captures = screen.TakeCaptures();
    if (!window->GetGraphics() || (!presenting && captures.empty())) {
        assets.TakeNew();
        return;
    }
    Graphics& graphics = *window->GetGraphics();
    // The very first frame goes up before anything that it does not need is made ready.
    if (Time::FrameCount() > 1)
        PrepareNewAssets(graphics);

    // One picture serves both the captures and the window, so a screenshot shows the same moment
    // as the frame.
    const Picture picture = ComposePicture();
    for (const auto& [path, scale] : captures) {
        // The scale multiplies both sides: a screen of 960 by 640 at scale 2 is captured at 1920
        // by 1280.
        const glm::ivec2 size = glm::ivec2(Screen::Size()) * scale;
        if (!graphics.Capture(picture, {size.x, size.y}).SavePng(path))
            Log::Warning("Could not write the screenshot {}", path.string());
    }
    if (presenting) {
        graphics.Draw(picture, window->Size(), screen.Viewport());
        window->Present();
    }
}

void Runtime::PrepareNewAssets(Graphics& graphics) {
    const Assets::New fresh = assets.TakeNew();
    for (const TexturePtr& texture : fresh.comingSoon)
        texture->BeginDecoding();
    if (!fresh.textures.empty() || !fresh.models.empty()) {
        graphics.Prepare(fresh.textures, fresh.models, CurrentQuality());
        // Drops the time of this frame's simulation along with that of the preparing, since the
        // last lap was taken before both.
        clock->Lap();
    }
    graphics.PrepareAhead(fresh.ahead, CurrentQuality());
}

void Runtime::LoadRequestedScene() {
    // A loop, because building a scene may itself request another, which is then loaded before the
    // next frame.
    while (scene.IsLoadRequested()) {
        screen.SetWindowSize(window->Size());
        screen.AdoptWindowSize();
        time.NoteSceneLoad();
        scene.LoadRequested();
        assets.EndSceneLoad();
        // Comes after the new scene is built, so that assets it shares with the old one can count
        // as used.
        Assets::UnloadUnused();
        if (window->GetGraphics())
            ReturnFreeMemory();
        // The time a load takes is not frame time.
        clock->Lap();
    }
}

} // namespace fangrove
