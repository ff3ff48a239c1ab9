/*
 * Builds a quad for each glyph of a line and hands the mesh to the object's renderer. Each frame
 * the text, anchor and font are compared with those last built, and the mesh is rebuilt only if
 * one differs. A rebuild may also reset the material, so colour and opacity have to be applied
 * after it.
 */
#include "gui/bitmap_mesh_text.h"

#include "platform/core/log.h"
#include "platform/scene/scene_object.h"

namespace fangrove {
namespace {

const std::array<Vec2, 4> quadCorners{{{0, 0}, {0, 1}, {1, 1}, {1, 0}}};
constexpr std::array<std::uint32_t, 6> quadTriangles{0, 1, 2, 2, 3, 0};

} // namespace

void BitmapMeshText::Update() {
    if (Font)
        UpdateIfChanged();
}

void BitmapMeshText::UpdateText(std::string text) {
    Text = std::move(text);
    UpdateIfChanged();
}

void BitmapMeshText::UpdateIfChanged() {
    if (ChangedSinceLastRender())
        UpdateMesh();
}

void BitmapMeshText::UpdateOpacity(float opacity) {
    // Comes first, because a rebuild still pending would put the font's material back and undo the
    // opacity.
    UpdateIfChanged();
    UpdateColorOpacity(opacity, "_Color");
    UpdateColorOpacity(opacity, "_ShadowColor");
}

void BitmapMeshText::UpdateColorOpacity(float opacity, std::string_view colorPropName) const {
    if (GetRenderer().MaterialCount() == 0)
        return;
    Material& material = GetRenderer().OwnMaterial();
    material.SetColor(colorPropName, material.GetColor(colorPropName).WithAlpha(opacity));
}

bool BitmapMeshText::ChangedSinceLastRender() const {
    // The recorded text is unset at first, so even an empty text counts as changed and gets built.
    return renderedText != Text || renderedAnchor != Anchor || renderedFont != Font;
}

void BitmapMeshText::SetUpdated() {
    renderedText = Text;
    renderedAnchor = Anchor;
    renderedFont = Font;
}

void BitmapMeshText::UpdateMesh() {
    // Recorded before the font is checked, so a missing font is reported once for each change and
    // not at every check.
    SetUpdated();
    if (!Font) {
        Log::Error("Cannot render text without font");
        return;
    }

    const Vec2 fullSize = Font->CalculateSize(Text, 1);
    // Both axes shrink alike: a width of 8 under a limit of 4 gives 0.5, so the line is 4 wide and
    // half a unit high. An empty text keeps 1, which avoids dividing by zero.
    const float fit = fullSize.x > maxWidth ? maxWidth / fullSize.x : 1;
    const Vec2 anchor = AnchorFractions(Anchor);
    // Anchor fractions count down from the top, while the mesh counts up. Fractions of (0, 0) put
    // the lower left corner at (0, -fit), so the text hangs below the object.
    const Vec2 lowerLeft = -fit * fullSize * Vec2(anchor.x, 1 - anchor.y);

    Renderer& renderer = GetRenderer();
    renderer.mesh = GenerateLineMesh(Vec3(lowerLeft, 0), Text, Vec3(fit));
    if (reinitFontStyle)
        renderer.SetMaterials({Font->GetPageMaterial()});
    // The tint goes to the renderer's own material, since the page material just set is shared by
    // the font's other texts.
    if (reinitFontStyle && tint)
        renderer.OwnMaterial().color = *tint;
}

MeshPtr BitmapMeshText::GenerateLineMesh(Vec3 position, std::string_view str,
                                         Vec3 renderSize) const {
    const BitmapFont::Line line = Font->LayOut(str, renderSize, xSpacingScale);
    MeshData data;
    MeshData::Indices& indices = data.subMeshes.emplace_back();
    for (const auto& [code, area, uv] : line.glyphs) {
        const auto first = static_cast<std::uint32_t>(data.positions.size());
        for (const std::uint32_t index : quadTriangles)
            indices.push_back(first + index);
        for (const Vec2 corner : quadCorners) {
            data.uvs.emplace_back(uv.x + corner.x * uv.width, uv.y + corner.y * uv.height);
            data.positions.push_back(position +
                                     Vec3(area.x + corner.x * area.width,
                                          renderSize.y - area.YMax() + corner.y * area.height, 0));
        }
    }
    return Mesh::Create(std::move(data));
}

Renderer& BitmapMeshText::GetRenderer() const {
    return Object().Get<Renderer>();
}

} // namespace fangrove
