/*
 * Builds a mesh of clipped quads for a node and hands it to the object's renderer. LateUpdate
 * rebuilds when the node's modification count has changed, while a new tint or alpha rebuilds at
 * once. UpdateMesh adds one sub-mesh and one material for each layer, in the same order, so the
 * two lists must stay in step. The same pass leaves the rectangles that OnGUI draws in the
 * immediate mode. Changes to the text and its layout fields wait for the next build.
 */
#include "views/engine/new_gui_rect_mesh.h"

#include "platform/assets/assets.h"
#include "platform/core/guard.h"
#include "platform/core/log.h"
#include "platform/core/text.h"
#include "platform/draw/gui.h"
#include "platform/draw/screen.h"
#include "platform/scene/scene_object.h"
#include "views/engine/atlas_loader.h"
#include "views/engine/engine_impl.h"
#include "views/engine/image_impl.h"

#include <algorithm>

namespace fangrove {
namespace {

// In front of the background, which lies at depth 0.
constexpr float textDepth = -1;
constexpr float guiDepthsPerWorldUnit = 10;
/// A text shrunk to its box's very width must not be cut over a rounding error.
constexpr float widthTolerance = 1e-3F;

using QuadIndices = std::array<std::uint32_t, 6>;
constexpr QuadIndices backgroundTriangles{0, 2, 1, 0, 3, 2};
// Wound the other way from the background, because glyph areas are passed in flipped, which
// mirrors their corners.
constexpr QuadIndices glyphTriangles{0, 1, 2, 2, 3, 0};

/// The same area, described from its other horizontal edge.
Rect Flipped(Rect area) {
    // An area at y 10 with height 20 becomes one at y 30 with height -20, and flipping that gives
    // the first one back.
    return {area.x, area.YMax(), area.width, -area.height};
}

std::array<Vec2, 4> Corners(Rect area) {
    return {Vec2(area.x, area.y), Vec2(area.x, area.YMax()), Vec2(area.XMax(), area.YMax()),
            Vec2(area.XMax(), area.y)};
}

/// To the last sub-mesh.
void AddQuad(MeshData& mesh, Rect area, Rect uv, float depth, Color32 color,
             const QuadIndices& triangles) {
    // Indices count from the start of the whole mesh: for a second quad this is 4, so triangle 0,
    // 2, 1 is stored as 4, 6, 5.
    const auto first = static_cast<std::uint32_t>(mesh.positions.size());
    for (const std::uint32_t index : triangles)
        mesh.subMeshes.back().push_back(first + index);
    for (const Vec2 corner : Corners(area))
        mesh.positions.emplace_back(corner.x, depth, corner.y);
    for (const Vec2 corner : Corners(uv))
        mesh.uvs.push_back(corner);
    // Resizing fills in just the vertices added above, so earlier quads keep their colours.
    mesh.colors.resize(mesh.positions.size(), color);
}

} // namespace

void NewGUIRectMesh::OnCreate() {
    newGuiComponent = Object().Get<NewGUIComponent>();
    meshRenderer = Object().Find<Renderer>();
    if (!meshRenderer)
        meshRenderer = Object().Add<Renderer>();
    backgroundMaterial = Material::Create(Shader::Sprite);
    // The smaller ratio lets the whole ui::Screen area fit in both directions.
    screenFactor = std::min(Screen::Width() / ui::Screen::w, Screen::Height() / ui::Screen::h);
}

bool NewGUIRectMesh::HasBeenModifiedThisFrame() const {
    return newGuiComponent->LatestModification() != modificationSeen;
}

void NewGUIRectMesh::LateUpdate() {
    if (!HasBeenModifiedThisFrame())
        return;
    // Recorded before the build, so LateUpdate does not repeat one that throws until the node
    // changes again.
    modificationSeen = newGuiComponent->LatestModification();
    UpdateMesh();
}

void NewGUIRectMesh::OnGUI() {
    if (EngineImpl::drawMode != UIDrawMode::ImmediateGUI || !guiTex || !newGuiComponent->visible)
        return;
    // A larger z gives a lower depth: 1.5 becomes -15. The cast drops fractions, so objects less
    // than 0.1 apart in z can share a depth.
    Gui::SetDepth(-static_cast<int>(Object().Position().z * guiDepthsPerWorldUnit));
    Gui::DrawTexture(rXY, guiTex, rUV);
}

void NewGUIRectMesh::UseAtlas(AtlasLoader& atlas) {
    loader = atlas;
    if (atlas.material)
        backgroundMaterial = atlas.material;
}

void NewGUIRectMesh::SetTintColor(Color color) {
    tintColor = Color32::From(color);
    Rebuild();
}

void NewGUIRectMesh::SetMeshAlpha(float value) {
    alpha = value;
    Log::Info("Setting mesh alpha to: {}", value);
    Rebuild();
}

void NewGUIRectMesh::Rebuild() {
    // As at the end of a frame, a sprite missing from the atlas ends only this build, so the view
    // that changed colour is still made and shown.
    Guard(Name(), [this] { UpdateMesh(); });
}

void NewGUIRectMesh::LoadResourceSprite(std::string_view filename) {
    TexturePtr texture = LoadPicture(filename);
    if (!texture) {
        // What loads by that name may be a text, which is no picture.
        if (const std::optional<std::string> text = FindTextResource(filename)) {
            // The node keeps the picture it had, since neither the material nor guiTex has been
            // touched yet.
            RefuseTexture(*text, filename);
            return;
        }
        Log::Warning("Warning: Does not exist ( {} )", filename);
        texture = PlaceholderTexture();
    }
    LoadResourceSprite(texture, filename);
    guiTex = texture;
}

void NewGUIRectMesh::RefuseTexture(std::string_view loaded, std::string_view filename) {
    Log::Error("Error: Texture not loaded. texObj is null: {} ( filename = {} ) ", loaded,
               filename);
}

void NewGUIRectMesh::LoadResourceSprite(const TexturePtr& texture, std::string_view filenameHint) {
    if (!texture) {
        RefuseTexture("", filenameHint);
        return;
    }
    // Until now the material may have been the atlas's, which other nodes draw with.
    if (loader && backgroundMaterial == loader->material)
        backgroundMaterial = std::make_shared<Material>(*backgroundMaterial);
    // Nothing is rebuilt here: a copied material and the full UV rectangle reach the renderer at
    // the next UpdateMesh.
    backgroundMaterial->texture = texture;
    hasAtlasSprite = false;
}

void NewGUIRectMesh::UpdateMesh() {
    if (!newGuiComponent->visible) {
        meshRenderer->SetEnabled(false);
        return;
    }
    // Comes before any change to the renderer, because the atlas lookup may throw and the old mesh
    // must then survive.
    const Rect uv = BackgroundUVRect();
    const bool hasBackground = tintColor.a > 0;

    MeshData mesh;
    std::vector<MaterialPtr> materials;
    if (hasBackground) {
        AddBackground(mesh, uv);
        materials.push_back(backgroundMaterial);
    }
    if (Font && !text.empty()) {
        AddText(mesh);
        materials.push_back(Font->GetPageMaterial(0));
    }
    if (hasBackground && hasForegroundMesh) {
        AddBackground(mesh, uv);
        // Needs a material of its own, as clearing the colour on the shared one would also clear
        // the background.
        materials.push_back(std::make_shared<Material>(*backgroundMaterial));
        materials.back()->color = Color::Black(0);
    }
    meshRenderer->mesh = materials.empty() ? nullptr : Mesh::Create(std::move(mesh));
    meshRenderer->SetMaterials(materials);
    // The mesh is built in the immediate mode too, because AddBackground fills in rXY and rUV for
    // OnGUI.
    meshRenderer->SetEnabled(EngineImpl::drawMode == UIDrawMode::Mesh);
}

Rect NewGUIRectMesh::BackgroundUVRect() {
    // Once false this stays false, so the loader and the sprite name must both be set before the
    // first visible build for the atlas to be used.
    hasAtlasSprite = hasAtlasSprite && loader && !atlasSpriteName.empty();
    if (!hasAtlasSprite)
        return AtlasLoader::GenerateNormalizedUVRect();
    loader->EnsureLoadedAndPreparedForUse();
    return AtlasLoader::GenerateUVRectForTextureInfo(
        loader->TextureInfoForFilename(atlasSpriteName));
}

void NewGUIRectMesh::AddBackground(MeshData& mesh, Rect uv) {
    const Rect bounds = newGuiComponent->AbsoluteBounds();
    const Rect area = newGuiComponent->ClippedXYRect(bounds);
    // The UVs are flipped to run against the area's downward y, and are clipped in that form so
    // that they lose the same share as the area. rUV is turned back for the immediate mode.
    const Rect clippedUv = newGuiComponent->ClippedUVRect(bounds, Flipped(uv));
    rXY = {area.x * screenFactor, area.y * screenFactor, area.width * screenFactor,
           area.height * screenFactor};
    rUV = Flipped(clippedUv);

    Color32 color = tintColor;
    // Alpha scales a copy, so repeated builds do not fade the tint further. An alpha of 0.5 on 255
    // gives 127.
    color.a = static_cast<unsigned char>(FloorToInt(Clamp01(alpha) * static_cast<float>(color.a)));
    mesh.subMeshes.emplace_back();
    AddQuad(mesh, area, clippedUv, 0, color, backgroundTriangles);
}

void NewGUIRectMesh::AddText(MeshData& mesh) const {
    const Vec2 box = newGuiComponent->size;
    const FittedText fitted = FitText(glm::abs(box));
    const BitmapFont::Line line = Font->LayOut(fitted.text, Vec2(fitted.scale));
    const Vec2 origin = newGuiComponent->AbsolutePosition() + textOffset +
                        AnchorFractions(Anchor) * (box - Vec2(line.width, fitted.scale));

    mesh.subMeshes.emplace_back();
    for (const BitmapFont::PlacedGlyph& glyph : line.glyphs) {
        const Rect area = Flipped({origin.x + glyph.area.x, origin.y + glyph.area.y,
                                   glyph.area.width, glyph.area.height});
        AddQuad(mesh, newGuiComponent->ClippedXYRect(area),
                newGuiComponent->ClippedUVRect(area, glyph.uv), textDepth, {}, glyphTriangles);
    }
}

NewGUIRectMesh::FittedText NewGUIRectMesh::FitText(Vec2 box) const {
    float scale = textScale;
    if (scaleTextToFit) {
        const Vec2 excess = Font->CalculateSize(text, scale) / box;
        // The 1.0 stops a short text from growing. At scale 24, a text 150 wide in a box 100 wide
        // shrinks to 16. One 400 wide would need 6, stops at the default minimum of 8, and is then
        // still too wide and goes on to be cut.
        scale = std::max(minimumTextScale, scale / std::max({1.0F, excess.x, excess.y}));
    }
    const auto fits = [&](std::string_view line) {
        return Font->CalculateSize(line, scale).x <= box.x + widthTolerance;
    };
    if (keepEndOfLineVisible || fits(text))
        return {text, scale};

    // Cut as code points, so that no character is split in the middle of its UTF-8 bytes.
    std::u32string kept = DecodeUtf8(text);
    std::string cut;
    do {
        // Each pass drops two more characters, and the min keeps a single remaining one from
        // underflowing the size. When nothing is left the loop ends with "..", whether or not that
        // fits.
        kept.resize(kept.size() - std::min<std::size_t>(2, kept.size()));
        cut = EncodeUtf8(kept) + "..";
    } while (!kept.empty() && !fits(cut));
    return {cut, scale};
}

} // namespace fangrove
