/*
 * Derives view and projection matrices from a camera's placement and lens fields, and converts
 * between world points and screen pixels with them. Nothing is cached: each call reads the
 * object's place and the current Screen size anew, so a result holds only until one of them
 * changes.
 */
#include "platform/draw/camera.h"

#include "platform/draw/screen.h"
#include "platform/scene/scene.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/matrix.hpp>

namespace fangrove {

Camera& Camera::Main() {
    for (Camera* camera : Scene::FindAll<Camera>())
        if (camera->IsEnabled())
            return *camera;
    throw std::logic_error("The scene has no camera");
}

Mat4 Camera::ViewMatrix() const {
    // The object's scale is left out, so a scaled object does not distort the picture.
    return glm::inverse(Transform{Object().Position(), Object().Rotation()}.Matrix());
}

Mat4 Camera::ProjectionMatrix() const {
    const float aspect = Screen::Width() / Screen::Height();
    if (!orthographic)
        return glm::perspectiveLH_NO(fieldOfView * radiansPerDegree, aspect, nearPlane, farPlane);
    const float halfWidth = orthographicSize * aspect;
    return glm::orthoLH_NO(-halfWidth, halfWidth, -orthographicSize, orthographicSize, nearPlane,
                           farPlane);
}

Vec2 Camera::WorldToScreenPoint(Vec3 point) const {
    // In perspective, clip.w is the distance along the view axis, so the point must lie in front
    // of the camera; in orthographic it is 1.
    const Vec4 clip = ProjectionMatrix() * ViewMatrix() * Vec4(point, 1);
    return (Vec2(clip) / clip.w * 0.5F + 0.5F) * Screen::Size();
}

Ray Camera::ScreenPointToRay(Vec2 point) const {
    const Mat4 projection = ProjectionMatrix();
    // Pixels become -1 to 1, then an offset from the view axis at distance 1. With a 60 degree
    // field the top edge gives 1 / 1.73, about 0.58.
    const Vec2 offset =
        (point / Screen::Size() * 2.0F - 1.0F) / Vec2(projection[0][0], projection[1][1]);
    const Quat rotation = Object().Rotation();
    if (orthographic)
        return {Object().Position() + rotation * Vec3(offset, 0), rotation * forwardAxis};
    return {Object().Position(), rotation * Normalize(Vec3(offset, 1))};
}

} // namespace fangrove
