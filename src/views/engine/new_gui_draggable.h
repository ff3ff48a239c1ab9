#pragma once

#include "views/engine/new_gui_component.h"

namespace fangrove {

/// A node that scrolls up and down inside its parent under the finger. Past either end it gives
/// like a rubber band, and springs back when let go.
class NewGUIDraggable : public NewGUIComponent {
public:
    float releasedScrollbackDuration = 0.25F;
    /// Every drag step that moves it.
    Actions onDragged;

    /// Positive moves the content down.
    float GetScrollOffset() const { return scrollOffset; }
    void SetScrollOffset(float value);

    Vec2 AbsolutePosition() const override;
    bool GUITouchDown(Vec2 position) override;
    bool GUITouchDrag(Vec2 position) override;
    bool GUITouchRelease(Vec2 position) override;

protected:
    virtual void OnDragged() { TryFireActions(onDragged); }

private:
    void Update() override;
    void Dragged(Vec2 displacement);
    /// The offset that shows the content's lower end.
    float ComputeScrollLimit() const;

    float scrollOffset = 0;
    Vec2 lastTouchDownPosition{0};
    float lastTouchDownScroll = 0;
    double releasedTimestamp = infinity;
    float releasedScrollOffset = 0;
    bool beingDragged = false;
};

} // namespace fangrove
