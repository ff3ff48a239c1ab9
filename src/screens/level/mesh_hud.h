#pragma once

#include "platform/scene/transform.h"
#include "screens/level/hud_frame.h"
#include "screens/level/in_game_container.h"

#include <map>

namespace fangrove {

/// Shows a HudFrame with the objects of an InGameContainer.
class MeshHud {
public:
    /// Fits the objects to the screen, notes where they rest, and hides them all.
    explicit MeshHud(InGameContainer& container);

    void Show(const HudFrame& frame) const;

private:
    void ShowProgress(const HudFrame& frame) const;
    void ShowTitles(const HudFrame& frame) const;
    void ShowEncounterValue(const HudFrame& frame) const;
    void ShowMoney(const HudFrame& frame) const;
    void ShowShoutouts(const HudFrame& frame) const;
    void ShowBox(const HudFrame& frame) const;
    void ShowButtons(const HudFrame& frame) const;

    /// From its resting size and place.
    void Pose(const Component& part, float scale, float sideways = 0) const;
    void ShowMoving(const InGameContainer::MovingText& moving, const HudFrame::FadingText& text,
                    float progress) const;

    Handle<InGameContainer> gui;
    std::map<const SceneObject*, Transform> resting;
};

} // namespace fangrove
