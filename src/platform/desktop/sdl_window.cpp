#include "platform/desktop/sdl_window.h"

#include "platform/desktop/sdl_input.h"
#include "platform/gl/gl_graphics.h"

#include <SDL.h>

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <utility>

namespace fangrove {

namespace {

constexpr PixelSize smallestWindow{480, 320};
constexpr int antialiasingSamples = 4;
constexpr int fallbackRefreshRate = 60;
constexpr int minimisedWaitMs = 100;

void SetIcon(SDL_Window* window, const std::filesystem::path& path) {
    std::ostringstream bytes;
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    const auto icon = Image::Decode(bytes.view());
    if (!icon)
        return;
    const auto [width, height] = icon->Size();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        icon->Pixels().data(), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

} // namespace

SdlWindow::VideoSystem::VideoSystem(bool offscreen) {
    if (offscreen)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Otherwise the click that gives the window the focus is swallowed.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    const bool started = SDL_Init(SDL_INIT_VIDEO) == 0;
    // With no display SDL falls back on a driver that shows nothing.
    const bool fellBack = started && !SDL_GetHint(SDL_HINT_VIDEODRIVER) &&
                          SDL_GetCurrentVideoDriver() == std::string_view("offscreen");
    if (!started || fellBack) {
        SDL_Quit();
        throw std::runtime_error("There is no display to open a window on.");
    }
}

SdlWindow::VideoSystem::~VideoSystem() {
    SDL_Quit();
}

SdlWindow::SdlWindow(const Options& options)
    : video(options.offscreen), window(nullptr, SDL_DestroyWindow),
      context(nullptr, SDL_GL_DeleteContext), paced(options.paced), offscreen(options.offscreen) {
    // Smooth edges are nearly free on a GPU and too dear without one, and only a context can tell.
    bool created = TryCreate(options, 0);
    if (created && !GlGraphics::IsSoftware())
        created = TryCreate(options, antialiasingSamples) || TryCreate(options, 0);
    if (!created)
        throw std::runtime_error(std::string("OpenGL ES 3.0 is not available: ") + SDL_GetError());

    SDL_GL_SetSwapInterval(paced ? 1 : 0);
    if (!options.offscreen)
        SDL_SetWindowMinimumSize(window.get(), smallestWindow.width, smallestWindow.height);
    SetIcon(window.get(), options.icon);
    // A game that stops while its first scene is built, on a damaged install, shows no window.
    shown = options.offscreen;
    if (shown)
        SDL_ShowWindow(window.get());
    graphics = std::make_unique<GlGraphics>();
}

SdlWindow::~SdlWindow() = default;

bool SdlWindow::TryCreate(const Options& options, int samples) {
    context.reset();
    window.reset();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
    window.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                  SDL_WINDOWPOS_CENTERED, options.size.width, options.size.height,
                                  SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE |
                                      SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN));
    if (window)
        context.reset(SDL_GL_CreateContext(window.get()));
    return context != nullptr;
}

std::vector<InputEvent> SdlWindow::PollEvents() {
    if (IsMinimised())
        SDL_WaitEventTimeout(nullptr, minimisedWaitMs);
    int widthInPoints = 1;
    SDL_GetWindowSize(window.get(), &widthInPoints, nullptr);
    const float pixelsPerPoint =
        static_cast<float>(Size().width) / static_cast<float>(std::max(widthInPoints, 1));

    std::vector<InputEvent> events;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        closed = closed || event.type == SDL_QUIT;
        TranslateInput(event, pixelsPerPoint, events);
    }
    return events;
}

bool SdlWindow::IsMinimised() const {
    return SDL_GetWindowFlags(window.get()) & SDL_WINDOW_MINIMIZED;
}

PixelSize SdlWindow::Size() const {
    PixelSize size;
    SDL_GL_GetDrawableSize(window.get(), &size.width, &size.height);
    return size;
}

float SdlWindow::Dpi() const {
    float dpi = 0;
    const int display = SDL_GetWindowDisplayIndex(window.get());
    return SDL_GetDisplayDPI(display, &dpi, nullptr, nullptr) == 0 ? dpi : 0;
}

void SdlWindow::Present() {
    if (!std::exchange(shown, true))
        SDL_ShowWindow(window.get());
    SDL_GL_SwapWindow(window.get());
    // A display waits for the frame it shows. Without one, a driver that draws on the processor
    // would queue frame after frame, and keep the memory of as many as it once held.
    if (offscreen)
        glFinish();
    if (paced)
        WaitForNextFrame();
}

// Some displays accept vertical sync and then ignore it, so the wait is always there. It is a
// little shorter than a refresh, which leaves the pace to a sync that does work.
void SdlWindow::WaitForNextFrame() {
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window.get()), &mode);
    const int rate = mode.refresh_rate > 0 ? mode.refresh_rate : fallbackRefreshRate;
    const auto period = std::chrono::microseconds(990'000 / rate);
    nextFrame = std::max(nextFrame + period, std::chrono::steady_clock::now());
    std::this_thread::sleep_until(nextFrame);
}

} // namespace fangrove
