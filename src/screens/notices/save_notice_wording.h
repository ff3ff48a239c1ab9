#pragma once

#include "platform/scene/component.h"

#include <string_view>

namespace fangrove {

/// A line of the notice: its key in the language files, beside the keys that every file must have,
/// and its English words, shown when the file lacks the line.
struct NoticeLine {
    std::string_view key;
    std::string_view english;
};

inline constexpr NoticeLine cannotSaveLine{"NOTICE_CANNOTSAVE", "Progress cannot be saved for now"};
inline constexpr NoticeLine savedAgainLine{"NOTICE_SAVEDAGAIN", "Progress is saved again"};

/// Gives the platform's notice about saving the words of the player's language, written with the
/// screens' text drawer. It lives on the controller's object, which the platform cannot see.
class SaveNoticeWording : public Component {
private:
    void Start() override;
};

} // namespace fangrove
