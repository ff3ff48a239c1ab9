#pragma once

#include "platform/core/math.h"

#include <vector>

namespace tinygltf {
class Model;
}

namespace fangrove {

/// The numbers of a glTF accessor, element after element. Throws when they lie outside the file.
struct GltfAccessor {
    GltfAccessor(const tinygltf::Model& file, int index);

    std::size_t Count() const { return numbers.size() / width; }
    /// Missing components are taken from (0, 0, 0, 1).
    Vec4 operator[](std::size_t element) const;

    /// Numbers per element.
    std::size_t width = 1;
    std::vector<float> numbers;
};

} // namespace fangrove
