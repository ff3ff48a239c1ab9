/*
 * Puts a mesh's vertices and indices into buffers on the device and draws its sub-meshes as ranges
 * of one index buffer. GlMesh::Of makes the copy that a Mesh keeps, while a mesh that changes can
 * call Upload again. Upload binds the vertex array before anything else, since the attribute
 * layout and the index buffer are recorded in it, and Draw then needs to bind only that.
 */
#include "platform/gl/gl_mesh.h"

#include <algorithm>
#include <cstddef>
#include <limits>

namespace fangrove {

namespace {

// Every mesh has the same layout, because a software rasteriser compiles each shader anew for each
// layout that it meets.
struct Vertex {
    Vec3 position;
    Vec2 uv;
    Color32 color;
};

/// What only lit or skinned meshes have.
struct SurfaceVertex {
    Vec3 normal;
    Vec4 weights;
    std::array<std::uint8_t, 4> joints;
};

/// As the vertex shader numbers them.
enum Attribute : GLuint { Position, Uv, VertexColor, Normal, Weights, Joints };

template <class T>
T AtOr(const std::vector<T>& list, std::size_t index, T fallback) {
    // An empty list gives every vertex the fallback. Any other must have an entry for each vertex,
    // as the index is not checked.
    return list.empty() ? fallback : list[index];
}

template <class T>
void Fill(GLenum target, const GlBufferObject& buffer, const std::vector<T>& items, GLenum usage) {
    glBindBuffer(target, buffer.Name());
    glBufferData(target, static_cast<GLsizeiptr>(items.size() * sizeof(T)), items.data(), usage);
}

const void* BufferOffset(std::size_t bytes) {
    // OpenGL takes a pointer here but reads it as a distance in bytes into the bound buffer.
    return reinterpret_cast<const void*>(bytes); // NOLINT(performance-no-int-to-ptr)
}

void Describe(Attribute attribute, GLint size, GLenum type, GLsizei stride, std::size_t offset) {
    glEnableVertexAttribArray(attribute);
    // Takes its data from the array buffer bound at this moment, so Fill has to come first. Only
    // colours are normalised: a byte of 255 arrives as 1.0, while joint 7 arrives as 7.0.
    glVertexAttribPointer(attribute, size, type, attribute == VertexColor, stride,
                          BufferOffset(offset));
}

void UploadVertices(const MeshData& data, const GlBufferObject& buffer, GLenum usage) {
    std::vector<Vertex> vertices;
    vertices.reserve(data.positions.size());
    for (std::size_t i = 0; i < data.positions.size(); ++i)
        vertices.push_back(
            {data.positions[i], AtOr(data.uvs, i, Vec2(0)), AtOr(data.colors, i, Color32())});
    Fill(GL_ARRAY_BUFFER, buffer, vertices, usage);
    Describe(Position, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    Describe(Uv, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
    Describe(VertexColor, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
}

void UploadSurfaceVertices(const MeshData& data, const GlBufferObject& buffer, GLenum usage) {
    std::vector<SurfaceVertex> vertices;
    vertices.reserve(data.positions.size());
    // Without skinning data a vertex follows joint 0 with its full weight, and without normals it
    // faces up.
    for (std::size_t i = 0; i < data.positions.size(); ++i)
        vertices.push_back({AtOr(data.normals, i, upAxis), AtOr(data.weights, i, Vec4(1, 0, 0, 0)),
                            AtOr(data.joints, i, {})});
    Fill(GL_ARRAY_BUFFER, buffer, vertices, usage);
    constexpr GLsizei stride = sizeof(SurfaceVertex);
    Describe(Normal, 3, GL_FLOAT, stride, offsetof(SurfaceVertex, normal));
    Describe(Weights, 4, GL_FLOAT, stride, offsetof(SurfaceVertex, weights));
    Describe(Joints, 4, GL_UNSIGNED_BYTE, stride, offsetof(SurfaceVertex, joints));
}

/// All sub-meshes' indices one after another, as small as the vertex count allows.
template <class Index>
void UploadIndices(const MeshData& data, const GlBufferObject& buffer, GLenum usage) {
    std::vector<Index> all;
    for (const auto& subMesh : data.subMeshes)
        all.insert(all.end(), subMesh.begin(), subMesh.end());
    Fill(GL_ELEMENT_ARRAY_BUFFER, buffer, all, usage);
}

} // namespace

const GlMesh& GlMesh::Of(const Mesh& mesh) {
    if (!mesh.OnDevice()) {
        auto copy = std::make_unique<GlMesh>();
        copy->Upload(mesh.Data(), GL_STATIC_DRAW);
        mesh.MoveToDevice(std::move(copy));
    }
    // Holds as long as the device copy given to a mesh is always a GlMesh.
    return static_cast<const GlMesh&>(*mesh.OnDevice());
}

void GlMesh::Upload(const MeshData& data, GLenum usage) {
    glBindVertexArray(vertexArray.Name());
    UploadVertices(data, vertices, usage);
    if (!data.normals.empty() || !data.joints.empty())
        UploadSurfaceVertices(data, surfaceVertices, usage);

    ranges.clear();
    for (std::size_t first = 0; const auto& subMesh : data.subMeshes) {
        // Sub-meshes of 6 and 12 indices become the ranges {0, 6} and {6, 12}.
        ranges.push_back({first, static_cast<GLsizei>(subMesh.size())});
        first += subMesh.size();
    }
    // Counts vertices, not indices: 65536 of them are numbered up to 65535, which still fits in
    // two bytes, and one more needs four.
    const bool fewVertices =
        data.positions.size() <= std::size_t{std::numeric_limits<std::uint16_t>::max()} + 1;
    indexType = fewVertices ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT;
    (fewVertices ? UploadIndices<std::uint16_t> : UploadIndices<std::uint32_t>)(data, indices,
                                                                                usage);
}

void GlMesh::Draw(std::size_t subMesh, GLsizei mostIndices) const {
    // Throws std::out_of_range when there is no such sub-mesh.
    const Range& range = ranges.at(subMesh);
    const std::size_t indexSize =
        indexType == GL_UNSIGNED_SHORT ? sizeof(std::uint16_t) : sizeof(std::uint32_t);
    glBindVertexArray(vertexArray.Name());
    // The range counts indices and OpenGL wants bytes, so a first index of 6 is at byte 12 when
    // indices take two bytes.
    glDrawElements(GL_TRIANGLES, std::min(range.count, mostIndices), indexType,
                   BufferOffset(range.firstIndex * indexSize));
}

} // namespace fangrove
