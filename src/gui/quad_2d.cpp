/*
 * Builds a quad's mesh from its settings and rebuilds it when they differ from those last applied.
 * The setters fill the fields, and SetMesh leads through UpdateIfChanged, which records a copy in
 * `applied` and then generates a plain or a bordered mesh. The frames of a sprite sheet are shown
 * by moving the shared material's texture offset from Update.
 */
#include "gui/quad_2d.h"

#include "platform/core/time.h"
#include "platform/scene/scene_object.h"

namespace fangrove {

void Quad2D::OnCreate() {
    // Counts the present settings as applied, so that the UpdateIfChanged below builds a mesh only
    // where the renderer has none.
    SetUpdateValues(true);
    if (GetRenderer().MaterialCount() > 0)
        GetRenderer().SharedMaterial()->textureScale = Vec2(1);
    SetTextureOffset(Vec2(0));
    UpdateIfChanged();

    // Without a sheet or live changes, Update has nothing to do, so the component is switched off.
    // SetMesh still works when called directly.
    if (destroyComponentAfterStart)
        Destroy();
    else if (!sheet.enabled && !updateMeshOnPlay)
        SetEnabled(false);
}

void Quad2D::Update() {
    if (updateMeshOnPlay)
        UpdateIfChanged();
    if (sheet.enabled)
        AnimateSheet();
}

void Quad2D::SetMesh(int newWidth, int newHeight) {
    width = newWidth;
    height = newHeight;
    UpdateIfChanged();
}

void Quad2D::SetMesh(int newWidth, int newHeight, Vec2 newOffset) {
    offset = newOffset;
    border.enabled = false;
    SetMesh(newWidth, newHeight);
}

void Quad2D::SetBorder(Vec2 thickness) {
    SetBorder(thickness, border.sourceImgSize, border.sourceImgBorder);
}

void Quad2D::SetBorder(Vec2 thickness, Vec2 sourceImgSize, Vec2 sourceImgBorder) {
    border = {true, thickness, sourceImgSize, sourceImgBorder};
}

void Quad2D::SetSheet(int tilesX, int tilesY, float fps) {
    sheet = {true, tilesX, tilesY, fps, sheet.lastSheetIndex};
}

void Quad2D::SetScreenScale(float newScale, Vec2 newScreenScale) {
    scale = newScale;
    screenScale = newScreenScale;
}

void Quad2D::SetPosition(float x, float y) {
    // With the default scales, x = 1 gives 1536 * 0.5 / 100 = 7.68 and x = 0.5 gives 0.
    Object().SetPosition(Vec3(screenScale * (Vec2(x, y) - 0.5F) / scale, 0));
}

bool Quad2D::Changed() const {
    return applied != Current() || !GetRenderer().mesh;
}

void Quad2D::UpdateIfChanged() {
    if (!Changed())
        return;
    // The old sheet has to be compared before SetUpdateValues overwrites `applied`. The comparison
    // includes the last frame index, so a step of the animation counts as a change too.
    SetUpdateValues(!applied || applied->sheet != sheet);
    ForceUpdateMesh();
}

void Quad2D::UpdateAll() {
    SetUpdateValues(true);
    ForceUpdateMesh();
}

void Quad2D::SetUpdateValues(bool sheetChanged) {
    applied = Current();
    if (sheetChanged && !updateMeshOnPlay)
        SetTextureOffset(Vec2(0));
}

void Quad2D::ForceUpdateMesh() const {
    MeshData data = border.enabled ? GenerateMeshBorder() : GenerateMeshTile();
    data.normals.assign(data.positions.size(), -forwardAxis);
    GetRenderer().mesh = Mesh::Create(std::move(data));
}

Rect Quad2D::TextureRect() const {
    Vec2 corner(0);
    Vec2 size(1);
    if (atlas.enabled) {
        // In an atlas of 4 x 2, the tile {1, 1, 1, 1} has its corner at (0.25, 0.5) and a size of
        // (0.25, 0.5).
        corner = Vec2(atlas.atlasTile.x, atlas.atlasTile.y) / atlas.atlasSize;
        size = atlas.ComputeAtlasUnit();
    }
    // The mesh covers a single frame; the material's offset then selects which one.
    if (sheet.enabled)
        size /= Vec2(sheet.sheetX, sheet.sheetY);
    return {corner.x, corner.y, size.x, size.y};
}

MeshData Quad2D::GenerateMeshTile() const {
    const Vec2 size = Vec2(width, height) / scale;
    const float left = -offset.x * size.x;
    const float top = offset.y * size.y;
    const float right = left + size.x;
    const float bottom = top - size.y;
    const Rect uv = TextureRect();
    // Both triangles run clockwise with x to the right and y up, as in the bordered mesh.
    // Reversing the order would turn the face around.
    return {.positions = {{right, bottom, 0}, {left, bottom, 0}, {left, top, 0}, {right, top, 0}},
            .uvs = {{uv.XMax(), uv.y}, {uv.x, uv.y}, {uv.x, uv.YMax()}, {uv.XMax(), uv.YMax()}},
            .subMeshes = {{0, 1, 2, 0, 2, 3}}};
}

MeshData Quad2D::GenerateMeshBorder() const {
    const Vec2 size = Vec2(width, height) / scale;
    const Vec2 low = -offset * size;
    const Vec2 edge = border.thickness / scale;
    const Vec2 sourceEdge = border.sourceImgBorder / border.sourceImgSize;
    // Four cuts along each axis make nine cells. At a width of 400, a scale of 100, no offset and
    // a thickness of 50, they lie at 0, 0.5, 3.5 and 4, so the edges keep their thickness while
    // the middle stretches.
    const std::array cuts{low, low + edge, low + size - edge, low + size};
    const std::array sourceCuts{Vec2(0), sourceEdge, 1.0F - sourceEdge, Vec2(1)};
    const Rect uv = TextureRect();

    MeshData data;
    MeshData::Indices& indices = data.subMeshes.emplace_back();
    for (std::uint32_t row = 0; row < 4; ++row) {
        for (std::uint32_t column = 0; column < 4; ++column) {
            data.positions.emplace_back(cuts.at(column).x, cuts.at(row).y, 0);
            data.uvs.emplace_back(uv.x + uv.width * sourceCuts.at(column).x,
                                  uv.y + uv.height * sourceCuts.at(row).y);
            // Vertices are numbered row by row from the bottom, so `at + 4` lies right above `at`.
            // The last row and column start no cell, which leaves 9 cells of 6 indices.
            const std::uint32_t at = 4 * row + column;
            if (row < 3 && column < 3)
                indices.insert(indices.end(), {at, at + 4, at + 5, at, at + 5, at + 1});
        }
    }
    return data;
}

void Quad2D::AnimateSheet() {
    const int frames = sheet.sheetX * sheet.sheetY;
    // At 10 frames a second on a sheet of 4 x 2, 1.35 seconds give 13, which wraps to frame 5.
    const int index = Repeat(FloorToInt(Time::SinceSceneLoad() * sheet.sheetFps), frames);
    if (index == sheet.lastSheetIndex)
        return;

    const int column = index % sheet.sheetX;
    // Frames count from the top left, but texture coordinates rise from the bottom. Frame 5 of 4 x
    // 2 is in column 1 of the lower row, with its corner at (0.25, 0).
    const int rowFromBottom = sheet.sheetY - 1 - index / sheet.sheetX;
    const Vec2 corner = Vec2(column, rowFromBottom) / Vec2(sheet.sheetX, sheet.sheetY);
    // The mesh's coordinates already start at the atlas tile's corner, so the offset only has to
    // move within the tile and shrinks to its size.
    SetTextureOffset(atlas.enabled ? corner * atlas.ComputeAtlasUnit() : corner);
    sheet.lastSheetIndex = index;
}

void Quad2D::SetTextureOffset(Vec2 textureOffset) const {
    if (GetRenderer().MaterialCount() > 0)
        GetRenderer().SharedMaterial()->textureOffset = textureOffset;
}

Renderer& Quad2D::GetRenderer() const {
    return Object().Get<Renderer>();
}

} // namespace fangrove
