/*
 * Works out which submeshes a camera draws and in what order. ComposeView filters renderers by
 * layer and by the view frustum, ranks each remaining submesh by queue and depth, and sorts. The
 * result holds plain pointers, so the camera, renderers and materials must outlive it.
 */
#include "platform/draw/graphics.h"

#include <glm/matrix.hpp>

#include <algorithm>

namespace fangrove {

namespace {

// The order of the names is the drawing order, since a rank compares its queue before its depth.
enum class Queue { Opaque, Ground, Sky, Transparent };

struct Ranked {
    Picture::Surface surface;
    std::pair<Queue, float> rank;
};

// A point is inside when -w <= x <= w, and likewise for y and z, which makes each plane a sum or
// difference of two matrix rows. They are not normalised, as only the sign of a distance is used.
std::array<Vec4, 6> FrustumPlanes(const Mat4& viewProjection) {
    const Mat4 rows = glm::transpose(viewProjection);
    return {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
            rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
}

// Tests the box's corner that lies farthest along each normal, so a box that straddles a plane
// stays. One just outside an edge of the frustum may stay too, which costs a draw but loses
// nothing visible.
bool IsInside(const Bounds& box, const std::array<Vec4, 6>& planes) {
    return std::ranges::all_of(planes, [&](const Vec4& plane) {
        const Vec3 normal(plane);
        return glm::dot(normal, box.center) + plane.w + glm::dot(glm::abs(normal), box.extents) >=
               0;
    });
}

std::pair<Queue, float> RankOf(Shader shader, float depth) {
    // Negated so that the ascending sort puts the farther first: depths 2 and 5 become -2 and -5.
    if (IsTransparent(shader))
        return {Queue::Transparent, -depth};
    if (shader == Shader::Ground)
        return {Queue::Ground, depth};
    return {shader == Shader::Sky ? Queue::Sky : Queue::Opaque, depth};
}

bool ShowsNothing(const Material& material) {
    // A clear main colour is not enough, since a shadow colour may still show. One that was never
    // set reads as alpha 0.
    return IsTransparent(material.shader) && material.color.a <= 0 &&
           material.GetColor("_ShadowColor").a <= 0;
}

} // namespace

Picture::View ComposeView(const Camera& camera, std::span<const Renderer* const> renderers) {
    const Mat4 view = camera.ViewMatrix();
    const auto planes = FrustumPlanes(camera.ProjectionMatrix() * view);

    std::vector<Ranked> visible;
    for (const Renderer* renderer : renderers) {
        if (renderer->layer != camera.layer || !renderer->mesh)
            continue;
        const Bounds box = renderer->WorldBounds();
        if (!IsInside(box, planes))
            continue;
        const float depth = TransformPoint(view, box.center).z;
        const Mesh& mesh = *renderer->mesh;
        // Submeshes and materials pair up by index, and whatever has no partner is left out: three
        // submeshes with two materials draw two.
        for (std::size_t i = 0; i < std::min(mesh.SubMeshCount(), renderer->MaterialCount()); ++i) {
            const Material* material = renderer->SharedMaterial(i).get();
            if (material && mesh.IndexCount(i) > 0 && !ShowsNothing(*material))
                visible.push_back({{renderer, material, i}, RankOf(material->shader, depth)});
        }
    }
    // All submeshes of a renderer share one depth, so a stable sort is what keeps them in index
    // order within a queue.
    std::ranges::stable_sort(visible, {}, &Ranked::rank);

    Picture::View result{&camera};
    for (const Ranked& ranked : visible)
        result.surfaces.push_back(ranked.surface);
    return result;
}

} // namespace fangrove
