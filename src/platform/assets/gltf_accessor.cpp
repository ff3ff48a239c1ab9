/*
 * Copies the numbers of a glTF accessor out of its buffer into one packed list of floats, whatever
 * their stored type and spacing. The constructor picks the stored type, ReadNumbers checks the
 * range and converts, and the index operator then gives single elements as vectors.
 */
#include "platform/assets/gltf_accessor.h"

#include <tiny_gltf.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace fangrove {

namespace {

template <class Stored>
std::vector<float> ReadNumbers(const tinygltf::Model& file, const tinygltf::Accessor& accessor,
                               std::size_t width) {
    const tinygltf::BufferView& view = file.bufferViews.at(accessor.bufferView);
    const std::vector<unsigned char>& bytes = file.buffers.at(view.buffer).data;
    const std::size_t size = width * sizeof(Stored);
    // A stride of 0 means tightly packed, so elements of three floats lie 12 bytes apart.
    const std::size_t stride = view.byteStride == 0 ? size : view.byteStride;
    const std::size_t start = view.byteOffset + accessor.byteOffset;
    // Each term is bounded first, so that the sum cannot wrap round.
    if (std::max({view.byteOffset, accessor.byteOffset, accessor.count, stride}) > bytes.size() ||
        accessor.count == 0 || start + (accessor.count - 1) * stride + size > bytes.size())
        throw std::runtime_error("an accessor lies outside its buffer");

    const bool normalized = accessor.normalized && std::is_integral_v<Stored>;
    // A normalized byte of 51 becomes 51 / 255 = 0.2, while a plain one, such as a joint number,
    // stays 51.
    const float unit = normalized ? static_cast<float>(std::numeric_limits<Stored>::max()) : 1;
    std::vector<float> numbers(accessor.count * width);
    for (std::size_t element = 0; element < accessor.count; ++element) {
        for (std::size_t part = 0; part < width; ++part) {
            Stored value{};
            // Copied bytewise, because the offset need not suit the alignment of the stored type.
            std::memcpy(&value, &bytes[start + element * stride + part * sizeof value],
                        sizeof value);
            const float number = static_cast<float>(value) / unit;
            if (!std::isfinite(number))
                throw std::runtime_error("a number is not finite");
            numbers[element * width + part] = number;
        }
    }
    return numbers;
}

} // namespace

GltfAccessor::GltfAccessor(const tinygltf::Model& file, int index) {
    const tinygltf::Accessor& accessor = file.accessors.at(index);
    // tinygltf gives -1 for an unknown type. At least 1 keeps Count from dividing by zero.
    width = std::max(tinygltf::GetNumComponentsInType(accessor.type), 1);
    switch (accessor.componentType) {
    case TINYGLTF_COMPONENT_TYPE_FLOAT:
        numbers = ReadNumbers<float>(file, accessor, width);
        break;
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
        numbers = ReadNumbers<std::uint8_t>(file, accessor, width);
        break;
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
        numbers = ReadNumbers<std::uint16_t>(file, accessor, width);
        break;
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
        numbers = ReadNumbers<std::uint32_t>(file, accessor, width);
        break;
    default:
        throw std::runtime_error("an accessor has an unsupported component type");
    }
}

Vec4 GltfAccessor::operator[](std::size_t element) const {
    Vec4 value(0, 0, 0, 1);
    // With width 3, element 2 takes numbers 6, 7 and 8 and keeps w at 1. Of a matrix only the
    // first four numbers come out, so ReadSkin goes to the list itself.
    for (int part = 0; part < 4 && part < static_cast<int>(width); ++part)
        value[part] = numbers.at(element * width + part);
    return value;
}

} // namespace fangrove
