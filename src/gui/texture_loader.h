#pragma once

#include "platform/scene/component.h"

#include <string>
#include <vector>

namespace fangrove {

/// Loads the textures of its object's Renderer by name, when it is created.
class TextureLoader : public Component {
public:
    /// One for each material, in order.
    std::vector<std::string> resourcePaths;

private:
    void OnCreate() override;
};

} // namespace fangrove
