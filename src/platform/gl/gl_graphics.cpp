/*
 * Draws a picture's views, each with its surfaces in the order given, then the interface's quads
 * from one streamed mesh, and gets programs, meshes and textures ready beforehand. Surfaces and
 * quads alike go through Apply, which finds the program for the material's features and sets the
 * state that the draw needs; the caller then adds the model or bone matrices. Prepare does all its
 * work in one call, while PrepareAhead keeps a queue between calls and works on it for a few
 * milliseconds each time. Both draw into the current framebuffer, so they belong before a frame's
 * Draw and not after it.
 */
#include "platform/gl/gl_graphics.h"

#include "platform/core/memory.h"
#include "platform/gl/gl_texture.h"
#include "platform/gl/texture_uploads.h"
#include "platform/scene/scene_object.h"

#include <glm/ext/matrix_clip_space.hpp>

#include <algorithm>
#include <set>
#include <utility>

namespace fangrove {

namespace {

constexpr GLsizei oneTriangle = 3;
/// What getting models ready ahead may add to a frame, on top of drawing it. A shader that compiles
/// takes longer.
constexpr auto aheadWorkInAFrame = std::chrono::milliseconds(4);
/// A driver that draws on the processor starts to fill pixels only once it is handed the triangles
/// sent so far. Handing them over every so many surfaces lets its threads fill while the rest are
/// sent, which takes a fifth off a frame. Each hand-over costs its threads some work: twice as
/// often would take another twentieth off a frame, for 2 to 4% more CPU.
constexpr std::size_t surfacesPerHandOver = 32;

/// Not a feature of the shader, so that closed and open surfaces share their programs.
bool CullsBackFaces(const Material& material) {
    using enum Shader;
    // These three hide their back faces whatever the material says.
    return !material.showsBackFaces || material.shader == Baked || material.shader == Ground ||
           material.shader == Sky;
}

void Toggle(GLenum capability, bool on) {
    (on ? glEnable : glDisable)(capability);
}

void Clear(Color color, GLbitfield buffers) {
    // glClear obeys the depth mask, which Apply may have left off after a surface that writes no
    // depth. Without this the depth buffer would keep its old values.
    glDepthMask(GL_TRUE);
    glClearColor(color.r, color.g, color.b, 1);
    glClear(buffers);
}

void SetFontUniforms(GlProgram& program, const Material& material) {
    constexpr float offsetUnit = 0.01F;
    program.Set("edges",
                Vec4(material.GetFloat("_AlphaMin"), material.GetFloat("_AlphaMax"),
                     material.GetFloat("_ShadowAlphaMin"), material.GetFloat("_ShadowAlphaMax")));
    program.Set("shadowColor", material.GetColor("_ShadowColor"));
    // Offsets of 5 and 5 become (0.05, -0.05): hundredths of the texture, with V turned round.
    program.Set("shadowOffset", offsetUnit * Vec2(material.GetFloat("_ShadowOffsetU"),
                                                  -material.GetFloat("_ShadowOffsetV")));
}

std::vector<Mat4> BoneMatrices(const Skin& skin) {
    std::vector<Mat4> matrices;
    matrices.reserve(skin.bones.size());
    // The inverse bind matrix takes a vertex into the bone's own space and the bone's matrix takes
    // it on into the world, so a skinned surface needs no model matrix. There must be an inverse
    // bind matrix for each bone.
    for (std::size_t i = 0; i < skin.bones.size(); ++i)
        matrices.push_back(skin.bones[i]->WorldMatrix() * skin.inverseBindMatrices[i]);
    return matrices;
}

std::vector<TexturePtr> TexturesOf(std::span<const ModelPtr> models) {
    std::set<TexturePtr> all;
    for (const ModelPtr& model : models)
        for (const Model::Node& node : model->nodes)
            for (const MaterialPtr& material : node.materials)
                all.insert({material->texture, material->detail});
    // A material without a texture or detail has put a null in the set.
    all.erase(nullptr);
    return {all.begin(), all.end()};
}

/// Each sub-mesh's material, and a lit one again as it fades, as a creature's may.
std::vector<std::pair<std::size_t, Material>> DrawnMaterials(const Model::Node& node) {
    std::vector<std::pair<std::size_t, Material>> drawn;
    for (std::size_t i = 0; i < node.materials.size(); ++i) {
        drawn.emplace_back(i, *node.materials[i]);
        if (node.materials[i]->shader == Shader::Lit) {
            drawn.emplace_back(i, *node.materials[i]);
            // This changes the copy in the list, not the material that the model shares.
            drawn.back().second.shader = Shader::LitFading;
        }
    }
    return drawn;
}

// Adds to the last sub-mesh, so there must be one already. The first corner gets the upper left of
// the picture's part and the others follow round. When four vertices are there before it, the
// quad's triangles are 4, 5, 6 and 6, 7, 4.
void AppendQuad(const GuiQuad& quad, MeshData& mesh) {
    const auto first = static_cast<std::uint32_t>(mesh.positions.size());
    const Rect& uv = quad.uv;
    for (const Vec2 corner : quad.corners)
        mesh.positions.emplace_back(corner, 0);
    mesh.uvs.insert(mesh.uvs.end(),
                    {{uv.x, uv.YMax()}, {uv.XMax(), uv.YMax()}, {uv.XMax(), uv.y}, {uv.x, uv.y}});
    mesh.colors.insert(mesh.colors.end(), 4, Color32::From(quad.color));
    for (const std::uint32_t corner : {0, 1, 2, 2, 3, 0})
        mesh.subMeshes.back().push_back(first + corner);
}

/// A picture and depth buffer to draw into instead of the window, for as long as it lives.
class OffscreenTarget {
public:
    explicit OffscreenTarget(PixelSize size) {
        // Stays bound until the object dies: deleting a framebuffer that is bound binds the
        // default one again.
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
        Attach(color, GL_RGBA8, GL_COLOR_ATTACHMENT0, size);
        Attach(depth, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT, size);
    }

private:
    static void Attach(const GlRenderbufferObject& buffer, GLenum format, GLenum attachment,
                       PixelSize size) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer.Name());
        glRenderbufferStorage(GL_RENDERBUFFER, format, size.width, size.height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Name());
    }

    GlRenderbufferObject color;
    GlRenderbufferObject depth;
    GlFramebufferObject framebuffer;
};

} // namespace

// The context must be current by now, since the members generate their objects in it and
// IsSoftware asks it for its renderer.
GlGraphics::GlGraphics() : handsOverEarly(IsSoftware()) {
    glSamplerParameteri(coarseSampler.Name(), GL_TEXTURE_MIN_FILTER, GL_NEAREST_MIPMAP_NEAREST);
    glSamplerParameteri(coarseSampler.Name(), GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

bool GlGraphics::IsSoftware() {
    const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name.starts_with("llvmpipe") || name.starts_with("softpipe");
}

GlProgram& GlGraphics::Program(const ShaderFeatures& features) {
    // The program is built only when the features are new. A map's entries stay where they are, so
    // the reference outlives later additions.
    const auto [found, isNew] = programs.try_emplace(features, features);
    compilerInUse |= isNew;
    return found->second;
}

void GlGraphics::CompilePrograms(const Model& model, Screen::Quality quality) {
    for (const Model::Node& node : model.nodes)
        for (const auto& [subMesh, material] : DrawnMaterials(node))
            Program(ShaderFeatures(material, !node.bones.empty(), quality));
}

void GlGraphics::ReleaseCompiler() {
    if (std::exchange(compilerInUse, false))
        glReleaseShaderCompiler();
}

// Sets blending, culling and depth anew for each surface, so surfaces may follow one another in
// any order. The program is left in use, and the caller's Set calls depend on that.
GlProgram& GlGraphics::Apply(const Pass& pass, const Material& material, bool skinned) {
    const ShaderFeatures features(material, skinned, pass.quality);
    GlProgram& program = Program(features);
    program.Use();
    Toggle(GL_BLEND, features.blends);
    // The source's colour is added as it stands and its alpha only dims what is behind. A colour
    // of 0.5 with alpha 0 over 0.2 thus gives 0.7, and with alpha 1 it gives 0.5.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    Toggle(GL_CULL_FACE, CullsBackFaces(material));
    Toggle(GL_DEPTH_TEST, pass.testsDepth);
    glDepthMask(features.writesDepth);
    const bool coarse =
        pass.quality != Screen::Quality::Simple && !features.lit && !features.blends;
    // A bound sampler overrides the texture's own settings and stays bound, so 0 is needed to
    // bring those back for the next surface.
    glBindSampler(GlProgram::imageUnit, coarse ? coarseSampler.Name() : 0);
    if (features.textured)
        GlTexture::Bind(*material.texture, GlProgram::imageUnit);
    if (features.detailed)
        GlTexture::Bind(*material.detail, GlProgram::detailUnit);

    program.Set("view", pass.view);
    program.Set("projection", pass.projection);
    program.Set("tint", material.color);
    program.Set("uvTransform", Vec4(material.textureScale, material.textureOffset));
    if (features.sways)
        program.Set("time", pass.time);
    if (features.hazy) {
        program.Set("haze", pass.atmosphere.haze);
        program.Set("hazeRange", Vec2(pass.atmosphere.hazeStart, pass.atmosphere.hazeEnd));
    }
    if (features.lit) {
        program.Set("sun", pass.atmosphere.sun);
        program.Set("shade", pass.atmosphere.shade);
        program.Set("gloss", material.GetFloat("_Gloss"));
    }
    if (features.font)
        SetFontUniforms(program, material);
    return program;
}

void GlGraphics::Draw(const Picture& picture, PixelSize windowSize, Rect viewport) {
    const glm::ivec4 area(viewport.x, viewport.y, viewport.width, viewport.height);
    glViewport(area.x, area.y, area.z, area.w);
    // glClear obeys the scissor but not the viewport. The whole window is cleared first, with the
    // scissor off, so that what lies outside the viewport turns black. The scissor then keeps the
    // views' own clearing inside: in a window 1000 wide with a viewport 800 wide at 100, a
    // camera's background leaves both strips of 100 black.
    glDisable(GL_SCISSOR_TEST);
    Clear(Color::Black(), GL_COLOR_BUFFER_BIT);
    glScissor(area.x, area.y, area.z, area.w);
    Toggle(GL_SCISSOR_TEST, PixelSize{area.z, area.w} != windowSize);
    for (const Picture::View& view : picture.views)
        DrawView(picture, view);
    DrawGui(picture);
    ReleaseCompiler();
}

void GlGraphics::DrawView(const Picture& picture, const Picture::View& view) {
    const Camera& camera = *view.camera;
    // The interface is all transparent and sorted, so it has no use for the depth buffer.
    const Pass pass{camera.ViewMatrix(), camera.ProjectionMatrix(),
                    camera.atmosphere,   picture.quality,
                    picture.time,        camera.layer == Layer::World};
    // A camera without a background keeps the colours of the views before it, but one that tests
    // depth still starts with a fresh depth buffer.
    Clear(camera.background.value_or(Color::Black()),
          (camera.background ? GL_COLOR_BUFFER_BIT : 0) |
              (pass.testsDepth ? GL_DEPTH_BUFFER_BIT : 0));
    std::size_t drawn = 0;
    for (const auto& [renderer, material, subMesh] : view.surfaces) {
        if (material->shader == Shader::Glow && picture.quality != Screen::Quality::Simple)
            continue;
        // Hands over just before the 32nd surface, the 64th and so on. Where handsOverEarly is
        // false, nothing is counted.
        if (handsOverEarly && ++drawn % surfacesPerHandOver == 0)
            glFlush();
        const bool skinned = !renderer->skin.bones.empty();
        GlProgram& program = Apply(pass, *material, skinned);
        if (skinned)
            program.SetBones(BoneMatrices(renderer->skin));
        else
            program.Set("model", renderer->Object().WorldMatrix());
        GlMesh::Of(*renderer->mesh).Draw(subMesh);
    }
}

void GlGraphics::DrawGui(const Picture& picture) {
    MeshData mesh;
    std::vector<const GuiQuad*> batches;
    // Only neighbours that share a texture and material are joined, which keeps the quads in order
    // where they overlap. Textures A, A, B, A make three batches. Each batch is known by its first
    // quad, and batch i is drawn from sub-mesh i.
    for (const GuiQuad& quad : picture.gui) {
        if (batches.empty() || batches.back()->texture != quad.texture ||
            batches.back()->material != quad.material) {
            batches.push_back(&quad);
            mesh.subMeshes.emplace_back();
        }
        AppendQuad(quad, mesh);
    }
    if (batches.empty())
        return;
    guiMesh.Upload(mesh, GL_STREAM_DRAW);

    const Vec2 size = picture.screenSize;
    // Zero is passed as the top and the height as the bottom, so y runs downwards from the upper
    // left corner. The other fields keep their defaults, so depth is not tested.
    const Pass pass{.projection = glm::ortho(0.0F, size.x, size.y, 0.0F)};
    for (std::size_t i = 0; i < batches.size(); ++i) {
        Material sprite;
        sprite.texture = batches[i]->texture;
        // A quad with a material of its own is drawn with that material's texture. The quad's
        // texture counts only where there is no material.
        Apply(pass, batches[i]->material ? *batches[i]->material : sprite, false)
            .Set("model", Mat4(1));
        guiMesh.Draw(i);
    }
}

Image GlGraphics::Capture(const Picture& picture, PixelSize size) {
    // Has to live until the pixels are read, since both the drawing and glReadPixels use the
    // framebuffer it binds.
    const OffscreenTarget target(size);
    Draw(picture, size, {0, 0, static_cast<float>(size.width), static_cast<float>(size.height)});
    Image image(size);
    // OpenGL counts rows from the bottom, and the image from the top. With a height of 3, rows 0,
    // 1 and 2 are read from 2, 1 and 0.
    for (int row = 0; row < size.height; ++row)
        glReadPixels(0, size.height - 1 - row, size.width, 1, GL_RGBA, GL_UNSIGNED_BYTE,
                     &image.At(0, row));
    return image;
}

void GlGraphics::Prepare(std::span<const TexturePtr> textures, std::span<const ModelPtr> models,
                         Screen::Quality quality) {
    // Whatever is on its way already goes first, since its textures' pixels are spoken for.
    ahead.textures.Finish();
    // These models are warmed in full below, so their turns in the queue are dropped. Other models
    // keep theirs.
    std::erase_if(ahead.nodes, [&](const auto& next) {
        return std::ranges::find(models, next.first) != models.end();
    });

    for (const ModelPtr& model : models)
        CompilePrograms(*model, quality);
    ReleaseCompiler();

    TextureUploads uploads;
    std::vector<TexturePtr> all = TexturesOf(models);
    all.insert(all.end(), textures.begin(), textures.end());
    uploads.Add(std::move(all));
    uploads.Finish([&] {
        for (const ModelPtr& model : models)
            for (const Model::Node& node : model->nodes)
                if (node.mesh)
                    GlMesh::Of(*node.mesh);
    });

    BeginWarming();
    WarmInterface(textures);
    for (const ModelPtr& model : models)
        for (const Model::Node& node : model->nodes)
            WarmNode(node, quality);
    // Waits for the warming draws to end, so that their cost falls here and not on the next frame.
    glFinish();
    ReleaseCompiler();
    ReturnFreeMemory();
}

void GlGraphics::PrepareAhead(std::span<const ModelPtr> models, Screen::Quality quality) {
    const auto deadline = TextureUploads::Clock::now() + aheadWorkInAFrame;
    // Compiling needs megabytes in passing, which the textures have not yet taken.
    for (const ModelPtr& model : models)
        CompilePrograms(*model, quality);
    ReleaseCompiler();
    ahead.textures.Add(TexturesOf(models));
    // A model without nodes is left out, because the loop below reads the node at the front
    // entry's index before it checks for the end.
    for (const ModelPtr& model : models)
        if (!model->nodes.empty())
            ahead.nodes.emplace_back(model, 0);
    ahead.textures.UploadReady(deadline);
    // A surface drawn now would take its texture's pixels from under the packing.
    if (!ahead.textures.IsEmpty() || ahead.nodes.empty())
        return;
    BeginWarming();
    while (!ahead.nodes.empty() && TextureUploads::Clock::now() < deadline) {
        // Both names refer to the queue's entry itself, so the count lasts into the next call when
        // time runs out. For a model of three nodes it goes from 0 to 3, and then the entry is
        // popped. The deadline is checked only between nodes, so one node may overrun it.
        auto& [model, next] = ahead.nodes.front();
        const Model::Node& node = model->nodes[next];
        if (node.mesh)
            GlMesh::Of(*node.mesh);
        WarmNode(node, quality);
        if (++next == model->nodes.size())
            ahead.nodes.pop_front();
    }
    glFinish();
    ReleaseCompiler();
}

// The small viewport keeps each triangle to one pixel at most, and a scissor left by the last Draw
// might cut even that away. Draw sets both again.
void GlGraphics::BeginWarming() {
    // Drivers finish compiling a shader only when it first draws, and again for each kind of
    // texture. So everything draws one triangle, which the coming frame clears away.
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, 1, 1);
}

void GlGraphics::WarmInterface(std::span<const TexturePtr> textures) {
    // Borrows the interface's mesh, which DrawGui fills anew before it draws.
    guiMesh.Upload({.positions = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, .subMeshes = {{0, 1, 2}}},
                   GL_STREAM_DRAW);
    // The null stands for quads without a texture, which need a program of their own.
    std::vector<TexturePtr> kinds{nullptr, Texture::Solid(Color::White())};
    kinds.insert(kinds.end(), textures.begin(), textures.end());
    for (const TexturePtr& texture : kinds) {
        // The default pass has the same quality as DrawGui's, so the programs warmed are those
        // that plain quads will use.
        Apply({}, *Material::Create(Shader::Sprite, texture), false).Set("model", Mat4(1));
        guiMesh.Draw(0);
    }
}

// Covers the fading form of lit materials too, so that a model's first fade does not stall a
// frame. No model or bone matrices are set, because where the triangle lands does not matter. A
// node with materials must have a mesh.
void GlGraphics::WarmNode(const Model::Node& node, Screen::Quality quality) {
    const Pass pass{.quality = quality, .testsDepth = true};
    for (const auto& [subMesh, material] : DrawnMaterials(node)) {
        Apply(pass, material, !node.bones.empty());
        GlMesh::Of(*node.mesh).Draw(subMesh, oneTriangle);
    }
}

} // namespace fangrove
