#pragma once

#include "platform/core/geometry.h"
#include "views/achievements/achievement_system.h"
#include "views/engine/engine_impl.h"

namespace fangrove {

/// The achievement list's screen: shows the game's achievements as they stand when it starts.
class FangroveAchievementSystem : public Component {
public:
    /// Must have been added before this, so that it starts first.
    Handle<EngineImpl> engineImpl;
    /// Where the close button leads.
    std::string nextSceneName;

    // These two are valid once it has started.
    AchievementOverview& Overview() const {
        return *Handle<AchievementOverview>(system.Overview());
    }
    /// In pixels from the top left of the screen.
    Rect CloseButtonRect() const;

    void OnCloseButtonClicked() const;

private:
    void Start() override;

    AchievementSystem system;
};

} // namespace fangrove
