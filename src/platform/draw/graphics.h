#pragma once

#include "platform/assets/model.h"
#include "platform/draw/camera.h"
#include "platform/draw/gui.h"
#include "platform/draw/screen.h"

#include <span>
#include <vector>

namespace fangrove {

/// Everything that one frame shows.
struct Picture {
    struct Surface {
        const Renderer* renderer;
        const Material* material;
        std::size_t subMesh;
    };

    struct View {
        const Camera* camera;
        /// In drawing order.
        std::vector<Surface> surfaces;
    };

    std::vector<View> views;
    std::span<const GuiQuad> gui;
    Vec2 screenSize{0};
    Screen::Quality quality = Screen::Quality::Simple;
    float time = 0;
};

/// What a camera sees: culled, the opaque from front to back, then the ground, which what stands on
/// it mostly hides, then the sky, then the transparent from back to front.
Picture::View ComposeView(const Camera& camera, std::span<const Renderer* const> renderers);

/// The device that draws.
class Graphics {
public:
    virtual ~Graphics() = default;

    /// Uploads and compiles now what would otherwise hold up the first frame to show these.
    virtual void Prepare(std::span<const TexturePtr> textures, std::span<const ModelPtr> models,
                         Screen::Quality quality) = 0;
    /// Gets these ready over the coming frames, a little in each, so that Prepare finds less to
    /// do. Called every frame, with the models that have just arrived, if any.
    virtual void PrepareAhead(std::span<const ModelPtr> models, Screen::Quality quality) = 0;
    /// Into a part of the window, with black around it.
    virtual void Draw(const Picture& picture, PixelSize windowSize, Rect viewport) = 0;
    virtual Image Capture(const Picture& picture, PixelSize size) = 0;
};

} // namespace fangrove
