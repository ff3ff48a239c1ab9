#pragma once

#include "platform/draw/renderer.h"

#include <optional>

namespace fangrove {

/// How the quad's settings tell a change: two-component vectors are the same while they lie less
/// than 1e-5 apart, so that rounding does not rebuild the mesh; all else must match exactly.
inline bool SameSetting(Vec2 a, Vec2 b) {
    const Vec2 apart = a - b;
    return glm::dot(apart, apart) < 1e-10F;
}

/// Gives its object's Renderer a textured rectangle: plain or nine-sliced, from a whole texture, a
/// tile of an atlas or the frames of a sprite sheet. The setters only store: what they store
/// reaches the mesh at the next SetMesh.
class Quad2D : public Component {
public:
    struct Border {
        bool enabled = false;
        /// Of the edge columns and rows, in pixels.
        Vec2 thickness{0};
        Vec2 sourceImgSize{256};
        Vec2 sourceImgBorder{25};

        bool operator==(const Border& o) const {
            return enabled == o.enabled && SameSetting(thickness, o.thickness) &&
                   SameSetting(sourceImgSize, o.sourceImgSize) &&
                   SameSetting(sourceImgBorder, o.sourceImgBorder);
        }
    };

    struct Atlas {
        bool enabled = false;
        /// Tiles across and up.
        Vec2 atlasSize{0};
        /// In tiles, from the lower left.
        Rect atlasTile;

        /// The tile's size in texture coordinates.
        Vec2 ComputeAtlasUnit() const {
            return Vec2(atlasTile.width, atlasTile.height) / atlasSize;
        }
        bool operator==(const Atlas& o) const {
            return enabled == o.enabled && SameSetting(atlasSize, o.atlasSize) &&
                   atlasTile == o.atlasTile;
        }
    };

    /// Moves the shared material's texture offset, so all who share it show the same frame.
    struct Sheet {
        bool enabled = false;
        int sheetX = 1;
        int sheetY = 1;
        float sheetFps = 10;
        int lastSheetIndex = -1;

        bool operator==(const Sheet&) const = default;
    };

    /// The mesh stays when the component has gone.
    bool destroyComponentAfterStart = false;
    /// Looks for changes in every frame.
    bool updateMeshOnPlay = false;
    /// In pixels, for SetPosition.
    Vec2 screenScale{1536, 2048};
    /// Pixels to a mesh unit.
    float scale = 100;
    int width = 444;
    int height = 444;
    /// Where the origin lies, in fractions of the size: from the top left of a plain quad, and from
    /// the bottom left of a bordered one.
    Vec2 offset{0};
    Border border;
    Atlas atlas;
    Sheet sheet;

    void SetMesh() { UpdateIfChanged(); }
    void SetMesh(int newWidth, int newHeight);
    /// Also turns the border off.
    void SetMesh(int newWidth, int newHeight, Vec2 newOffset);

    void SetBorder(bool enable) { border.enabled = enable; }
    void SetBorder(Vec2 thickness);
    void SetBorder(Vec2 thickness, Vec2 sourceImgSize, Vec2 sourceImgBorder);
    void SetAtlas(bool enable) { atlas.enabled = enable; }
    void SetAtlas(Rect atlasTile) { SetAtlas(atlasTile, atlas.atlasSize); }
    void SetAtlas(Rect atlasTile, Vec2 atlasSize) { atlas = {true, atlasSize, atlasTile}; }
    void SetSheet(bool enable) { sheet.enabled = enable; }
    void SetSheet(int tilesX, int tilesY) { SetSheet(tilesX, tilesY, sheet.sheetFps); }
    void SetSheet(int tilesX, int tilesY, float fps);
    void SetScreenScale(float newScale, Vec2 newScreenScale);
    /// In fractions of the screen, whose centre is the world's origin.
    void SetPosition(float x, float y);

    /// The mesh is missing, or was built from other settings.
    bool Changed() const;
    void UpdateIfChanged();
    /// Counts every setting as applied and rebuilds.
    void UpdateAll();
    void ForceUpdateMesh() const;
    MeshData GenerateMeshTile() const;
    MeshData GenerateMeshBorder() const;

    Renderer& GetRenderer() const;

private:
    struct Settings {
        float scale;
        int width;
        int height;
        Vec2 offset;
        Border border;
        Atlas atlas;
        Sheet sheet;

        bool operator==(const Settings& o) const {
            return scale == o.scale && width == o.width && height == o.height &&
                   SameSetting(offset, o.offset) && border == o.border && atlas == o.atlas &&
                   sheet == o.sheet;
        }
    };

    void OnCreate() override;
    void Update() override;

    Settings Current() const { return {scale, width, height, offset, border, atlas, sheet}; }
    void SetUpdateValues(bool sheetChanged);
    Rect TextureRect() const;
    void AnimateSheet();
    void SetTextureOffset(Vec2 textureOffset) const;

    std::optional<Settings> applied;
};

} // namespace fangrove
