#pragma once

#include "platform/scene/component.h"

#include <string>

namespace fangrove {

/// Marks an entry of the map with the scene that it leads to.
class LevelItem : public Component {
public:
    std::string sceneName;
};

} // namespace fangrove
