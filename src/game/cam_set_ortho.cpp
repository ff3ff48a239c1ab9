/*
 * Scales the camera once at the start: a design ratio of 1.5 on a device of 1.2 multiplies its
 * size by 1.25.
 */
#include "game/cam_set_ortho.h"

#include "platform/draw/camera.h"
#include "platform/scene/scene_object.h"

namespace fangrove {

void CamSetOrtho::Start() {
    const float designRatio = defaultScreenSize.x / defaultScreenSize.y;
    if (designRatio > Rez::DeviceRatio())
        Object().Get<Camera>().orthographicSize *= designRatio / Rez::DeviceRatio();
}

} // namespace fangrove
