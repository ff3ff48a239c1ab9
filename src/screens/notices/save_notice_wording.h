#pragma once

#include "platform/scene/component.h"

namespace fangrove {

/// Gives the platform's notice about saving the words of the player's language, written with the
/// screens' text drawer. It lives on the controller's object, which the platform cannot see.
class SaveNoticeWording : public Component {
private:
    void Start() override;
};

} // namespace fangrove
