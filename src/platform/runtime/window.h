#pragma once

#include "platform/draw/graphics.h"
#include "platform/input/input_event.h"

#include <utility>
#include <vector>

namespace fangrove {

/// Where the game is shown and its input comes from.
class Window {
public:
    virtual ~Window() = default;

    /// What has happened since the last call.
    virtual std::vector<InputEvent> PollEvents() = 0;
    virtual bool IsClosed() const = 0;
    virtual bool IsMinimised() const = 0;
    /// In the drawable's pixels.
    virtual PixelSize Size() const = 0;
    /// 0 when unknown.
    virtual float Dpi() const = 0;

    /// Null when nothing is drawn.
    virtual Graphics* GetGraphics() = 0;
    /// Shows what was drawn, and waits for the next frame's turn.
    virtual void Present() = 0;
};

/// A window with no display behind it, whose input is whatever it is given.
class HeadlessWindow : public Window {
public:
    explicit HeadlessWindow(PixelSize size = {960, 640}) : size(size) {}

    PixelSize size;
    bool minimised = false;
    float dpi = 0;
    std::vector<InputEvent> events;

    std::vector<InputEvent> PollEvents() override { return std::exchange(events, {}); }
    bool IsClosed() const override { return false; }
    bool IsMinimised() const override { return minimised; }
    PixelSize Size() const override { return size; }
    float Dpi() const override { return dpi; }
    Graphics* GetGraphics() override { return nullptr; }
    void Present() override {}
};

} // namespace fangrove
