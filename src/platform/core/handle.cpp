/*
 * Keeps the throw out of line, so handle.h needs no <stdexcept>.
 */
#include "platform/core/handle.h"

#include <stdexcept>

namespace fangrove {

void ThrowEmptyHandle() {
    throw std::logic_error("An object was used that is missing or has been destroyed");
}

} // namespace fangrove
