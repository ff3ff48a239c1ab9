#pragma once

#include "game/achievements/achievement.h"

#include <memory>
#include <string_view>
#include <vector>

namespace fangrove {

/// Every achievement, in the order of the list, with its title in the controller's language.
std::vector<std::unique_ptr<Achievement>> CreateAchievements(std::string_view idPrefix);

} // namespace fangrove
