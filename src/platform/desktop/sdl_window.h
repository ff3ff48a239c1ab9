#pragma once

#include "platform/runtime/window.h"

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

struct SDL_Window;

namespace fangrove {

/// A resizable desktop window with an OpenGL ES 3.0 context.
class SdlWindow : public Window {
public:
    struct Options {
        std::string title;
        /// A picture file; none when empty.
        std::filesystem::path icon;
        PixelSize size{960, 640};
        /// Keep to the display's rate. Benchmarks turn it off.
        bool paced = true;
        /// Draw with no display at all.
        bool offscreen = false;
    };

    /// Throws, saying what is missing, when there is no display or no OpenGL.
    explicit SdlWindow(const Options& options);
    ~SdlWindow() override;

    std::vector<InputEvent> PollEvents() override;
    bool IsClosed() const override { return closed; }
    bool IsMinimised() const override;
    PixelSize Size() const override;
    float Dpi() const override;
    Graphics* GetGraphics() override { return graphics.get(); }
    void Present() override;

private:
    struct VideoSystem {
        explicit VideoSystem(bool offscreen);
        VideoSystem(const VideoSystem&) = delete;
        VideoSystem& operator=(const VideoSystem&) = delete;
        ~VideoSystem();
    };

    bool TryCreate(const Options& options, int samples);
    void WaitForNextFrame();

    VideoSystem video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(void*)> context;
    std::unique_ptr<Graphics> graphics;
    bool paced;
    bool offscreen;
    /// From the first frame.
    bool shown = false;
    bool closed = false;
    std::chrono::steady_clock::time_point nextFrame;
};

} // namespace fangrove
