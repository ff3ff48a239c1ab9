#pragma once

#include "platform/scene/component.h"

namespace fangrove {

/// Does nothing: a place to try something out in a scene.
class ExtraScript : public Component {};

} // namespace fangrove
