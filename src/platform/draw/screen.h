#pragma once

#include "platform/core/geometry.h"
#include "platform/core/service.h"

#include <array>
#include <filesystem>
#include <string_view>
#include <vector>

namespace fangrove {

/// The screen as the running scene knows it. Screens lay themselves out when they start, so its
/// size holds for a whole scene: a resized window shows the scene scaled and letterboxed, and the
/// next scene takes the new size.
class Screen : Service<Screen> {
public:
    enum class Quality { Fastest, Fast, Simple };
    static constexpr std::array<std::string_view, 3> qualityNames{"Fastest", "Fast", "Simple"};

    /// The ways a device that can be turned may show the game. A desktop window ignores them.
    struct Rotations {
        bool automatic = false;
        bool landscapeLeft = true;
        bool landscapeRight = true;
        bool portrait = true;
        bool portraitUpsideDown = true;
    };

    struct Capture {
        std::filesystem::path path;
        int scale = 1;
    };

    Screen(PixelSize windowSize, float dpi) : size(windowSize), windowSize(windowSize), dpi(dpi) {}

    static float Width() { return static_cast<float>(Current().size.width); }
    static float Height() { return static_cast<float>(Current().size.height); }
    static Vec2 Size() { return {Width(), Height()}; }
    /// 0 when unknown.
    static float Dpi() { return Current().dpi; }

    /// An index into `qualityNames`.
    static int QualityLevel() { return static_cast<int>(Current().quality); }
    static void SetQualityLevel(int index);
    static Rotations PermittedRotations() { return Current().rotations; }
    static void PermitRotations(Rotations rotations) { Current().rotations = rotations; }

    /// Saves this frame as a PNG at `scale` times the screen's size. A failure logs a warning.
    static void CaptureToFile(std::filesystem::path path, int scale = 1);

    void SetWindowSize(PixelSize newSize);
    void AdoptWindowSize() { size = windowSize; }
    /// Where the scene lies in the window, in window pixels.
    Rect Viewport() const;
    /// From window pixels, counted from the top left, to screen pixels, from the bottom left.
    Vec2 FromWindow(Vec2 point) const;
    Vec2 ToWindow(Vec2 point) const;
    std::vector<Capture> TakeCaptures();

private:
    friend Service;

    PixelSize size;
    PixelSize windowSize;
    float dpi;
    Quality quality = Quality::Simple;
    Rotations rotations;
    std::vector<Capture> captures;
};

} // namespace fangrove
