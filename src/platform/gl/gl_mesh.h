#pragma once

#include "platform/draw/mesh.h"
#include "platform/gl/gl_object.h"

namespace fangrove {

class GlMesh : public GpuResource {
public:
    /// The mesh's copy on the device, made on first use.
    static const GlMesh& Of(const Mesh& mesh);

    void Upload(const MeshData& data, GLenum usage);
    /// Draws a sub-mesh, or only its first few indices.
    void Draw(std::size_t subMesh, GLsizei mostIndices = std::numeric_limits<GLsizei>::max()) const;

private:
    struct Range {
        std::size_t firstIndex;
        GLsizei count;
    };

    GlVertexArrayObject vertexArray;
    GlBufferObject vertices;
    GlBufferObject surfaceVertices;
    GlBufferObject indices;
    /// Two bytes an index where there are few enough vertices.
    GLenum indexType = GL_UNSIGNED_INT;
    std::vector<Range> ranges;
};

} // namespace fangrove
