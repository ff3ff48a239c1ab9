#pragma once

#include <stdexcept>

namespace fangrove::UIData {

/// Something in a layout file that cannot be read.
class LayoutError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

} // namespace fangrove::UIData
