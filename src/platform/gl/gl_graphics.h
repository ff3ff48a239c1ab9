#pragma once

#include "platform/draw/graphics.h"
#include "platform/gl/gl_mesh.h"
#include "platform/gl/gl_program.h"
#include "platform/gl/texture_uploads.h"

#include <deque>

namespace fangrove {

/// Draws with OpenGL ES 3.0, in the context that is current for as long as it lives.
class GlGraphics : public Graphics {
public:
    GlGraphics();

    /// Whether the current context draws on the processor.
    static bool IsSoftware();

    void Prepare(std::span<const TexturePtr> textures, std::span<const ModelPtr> models,
                 Screen::Quality quality) override;
    void PrepareAhead(std::span<const ModelPtr> models, Screen::Quality quality) override;
    void Draw(const Picture& picture, PixelSize windowSize, Rect viewport) override;
    Image Capture(const Picture& picture, PixelSize size) override;

private:
    /// What everything drawn through one camera has in common.
    struct Pass {
        Mat4 view{1};
        Mat4 projection{1};
        Atmosphere atmosphere;
        Screen::Quality quality = Screen::Quality::Simple;
        float time = 0;
        bool testsDepth = false;
    };

    /// Compiles the program on first use.
    GlProgram& Program(const ShaderFeatures& features);
    /// Those that the model's surfaces will be drawn with.
    void CompilePrograms(const Model& model, Screen::Quality quality);
    /// The compiler keeps megabytes of its own between programs, so it is let go once a batch of
    /// them is made. It comes back if another is needed.
    void ReleaseCompiler();
    GlProgram& Apply(const Pass& pass, const Material& material, bool skinned);
    void DrawView(const Picture& picture, const Picture::View& view);
    void DrawGui(const Picture& picture);
    void BeginWarming();
    void WarmInterface(std::span<const TexturePtr> textures);
    void WarmNode(const Model::Node& node, Screen::Quality quality);

    /// What PrepareAhead has yet to do: the textures, and then each model's meshes and surfaces,
    /// from the given node on.
    struct Ahead {
        TextureUploads textures;
        std::deque<std::pair<ModelPtr, std::size_t>> nodes;
    } ahead;
    const bool handsOverEarly;
    std::map<ShaderFeatures, GlProgram> programs;
    bool compilerInUse = false;
    GlMesh guiMesh;
    /// For the scenery at the lower quality levels: one texel a pixel, instead of four.
    GlSamplerObject coarseSampler;
};

} // namespace fangrove
