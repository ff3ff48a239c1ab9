#pragma once

#include <string_view>

namespace fangrove {

// One source serves every shader. GlProgram puts a #define for each feature in front of it.
extern const std::string_view vertexShaderSource;
extern const std::string_view fragmentShaderSource;

} // namespace fangrove
