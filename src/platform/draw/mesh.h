#pragma once

#include "platform/core/color.h"
#include "platform/core/geometry.h"
#include "platform/draw/gpu_resource.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace fangrove {

/// Triangles. Every vertex list but `positions` may be empty.
struct MeshData {
    using Indices = std::vector<std::uint32_t>;

    std::vector<Vec3> positions;
    std::vector<Vec2> uvs;
    std::vector<Color32> colors;
    std::vector<Vec3> normals;
    std::vector<std::array<std::uint8_t, 4>> joints;
    std::vector<Vec4> weights;
    /// Each is drawn with the renderer's material of the same index.
    std::vector<Indices> subMeshes;
};

class Mesh;
using MeshPtr = std::shared_ptr<const Mesh>;

/// Never changes: to alter what a renderer shows, give it a new mesh.
class Mesh {
public:
    /// Throws when the lists disagree in length or an index is out of range.
    explicit Mesh(MeshData meshData);

    static MeshPtr Create(MeshData data) { return std::make_shared<Mesh>(std::move(data)); }

    /// Empty once it has been drawn.
    const MeshData& Data() const { return data; }
    const Bounds& LocalBounds() const { return bounds; }
    std::size_t SubMeshCount() const { return indexCounts.size(); }
    std::size_t IndexCount(std::size_t subMesh) const { return indexCounts[subMesh]; }

    /// From then on the device's copy of the vertices is the only one.
    void MoveToDevice(std::unique_ptr<GpuResource> copy) const;
    const GpuResource* OnDevice() const { return gpu.get(); }

private:
    mutable MeshData data;
    Bounds bounds;
    std::vector<std::size_t> indexCounts;
    mutable std::unique_ptr<GpuResource> gpu;
};

} // namespace fangrove
