#pragma once

#include "game/release/build_settings.h"

namespace fangrove {

/// Adds the metrics client to the scene being built, and gives the Facebook client its addresses.
/// Call it after adding the controller, which the metrics client asks about the build.
void AddOnlineServices(const BuildSettings& settings);

} // namespace fangrove
