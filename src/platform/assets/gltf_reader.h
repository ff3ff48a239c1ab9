#pragma once

#include "platform/assets/model.h"

#include <string_view>

namespace fangrove {

/// Reads a binary glTF file and mirrors it into the game's left-handed space. Throws when the file
/// is damaged.
Model ReadGlb(std::string name, std::string_view bytes);

} // namespace fangrove
