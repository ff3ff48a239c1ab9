#pragma once

#include "playtest/player/simulated_player.h"

namespace fangrove {

/// From the splash, earns and buys every continent, digs up both basic treasures and wins the World
/// Tour. It tells `report` of each step, and throws PlayerStuck when it gets nowhere.
void PlayCampaign(SimulatedPlayer& player, const std::function<void(const std::string&)>& report);

} // namespace fangrove
