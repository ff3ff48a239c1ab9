/*
 * Validates a mesh once, when it is made, and records its bounds and index counts. Culling and
 * sorting use just those, so they still work after MoveToDevice has emptied the vertex data.
 */
#include "platform/draw/mesh.h"

#include <algorithm>
#include <stdexcept>

namespace fangrove {

namespace {

// Starts at the first point, not at zero, which would stretch the box of an off-centre mesh to the
// origin.
Bounds Enclose(const std::vector<Vec3>& points) {
    if (points.empty())
        return {};
    Vec3 min = points.front();
    Vec3 max = min;
    for (const Vec3& point : points) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    return Bounds::Between(min, max);
}

} // namespace

// `data` must stay declared before `bounds`, which is computed from it.
Mesh::Mesh(MeshData meshData) : data(std::move(meshData)), bounds(Enclose(data.positions)) {
    const std::size_t count = data.positions.size();
    for (const std::size_t size : {data.uvs.size(), data.colors.size(), data.normals.size(),
                                   data.joints.size(), data.weights.size()})
        if (size != 0 && size != count)
            throw std::invalid_argument("A mesh's vertex lists differ in length");
    for (const auto& indices : data.subMeshes) {
        // Without positions, any index at all is out of range.
        if (std::ranges::any_of(indices, [&](std::uint32_t index) { return index >= count; }))
            throw std::invalid_argument("A mesh's triangle names a vertex that it does not have");
        indexCounts.push_back(indices.size());
    }
}

// Const because the mesh looks the same afterwards, though references from Data() now see empty
// lists.
void Mesh::MoveToDevice(std::unique_ptr<GpuResource> copy) const {
    gpu = std::move(copy);
    data = {};
}

} // namespace fangrove
