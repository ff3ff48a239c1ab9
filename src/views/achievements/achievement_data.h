#pragma once

#include <string>

namespace fangrove {

/// One row of the achievement list.
struct AchievementData {
    std::string id;
    std::string name;
    /// What the row says before and after it is earned.
    std::string pre_desc;
    std::string post_desc;
    /// The resource names of its pictures.
    std::string icon;
    std::string background;
    float percentComplete = 0;
    // These are carried but not shown.
    bool hidden = false;
    int award = 0;
    bool showAwards = true;
    std::string extraInfo;
};

} // namespace fangrove
