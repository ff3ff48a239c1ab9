#pragma once

#include <string>
#include <string_view>

namespace fangrove::UIData {

/// The colour text (see UIBackgroundColor) of an archived colour: `code` is the base64 of its
/// components, and `key` names their model. "MAA" is black under any model. Otherwise empty for an
/// unknown model, and white when the code is not base64. Throws LayoutError when the components
/// are not enough numbers.
std::string convertToColor(std::string_view code, int colorSpace, std::string_view key);

} // namespace fangrove::UIData
