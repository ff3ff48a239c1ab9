#pragma once

#include "platform/draw/camera.h"

#include <string>

namespace fangrove {

/// Reads a continent's air and light from a JSON file under assets/. Throws AssetError.
Atmosphere LoadAtmosphere(const std::string& path);

} // namespace fangrove
