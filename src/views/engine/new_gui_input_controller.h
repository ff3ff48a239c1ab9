#pragma once

#include "platform/core/math.h"
#include "platform/scene/component.h"

#include <vector>

namespace fangrove {

class NewGUIInputController;

/// Hears one of these every frame.
class NewGUIInputListener : public virtual Tracked {
public:
    virtual ~NewGUIInputListener() = default;
    virtual void OnTouchBegin(const NewGUIInputController& /*input*/) {}
    /// A release far from where the touch began.
    virtual void OnTouchSwipe(const NewGUIInputController& /*input*/) {}
    virtual void OnTouchDrag(const NewGUIInputController& /*input*/) {}
    virtual void OnTouchNothing(const NewGUIInputController& /*input*/) {}
    virtual void OnSingleRelease(const NewGUIInputController& /*input*/) {}
    /// A release soon after another.
    virtual void OnMultiRelease(const NewGUIInputController& /*input*/) {}
};

/// Turns the pointer into gestures, in GUI units.
class NewGUIInputController : public Component {
public:
    /// Of the screen's shorter side.
    float swipeThresholdRatio = 0.1F;
    float multiReleaseMaxDelay = 0.25F;
    // Set by NewGUICameraSetup, as fractions of the screen: one GUI unit, and the bars.
    float inputWidth = 1;
    float inputHeight = 1;
    float inputX = 0;
    float inputY = 0;

    void AddInputListener(NewGUIInputListener& listener);

    /// Where the pointer is now.
    Vec2 Position() const;
    Vec2 GetFirstTouchPosition() const { return firstTouchPosition; }
    /// Where the pointer last was while down.
    Vec2 GetCurrentTouchPosition() const { return currentTouchPosition; }
    /// From GUI units to pixels from the screen's top left.
    Vec2 ToPixels(Vec2 position) const;

private:
    using Gesture = void (NewGUIInputListener::*)(const NewGUIInputController&);

    void Update() override;
    Gesture Classify();

    double previousReleaseTime = -infinity;
    Vec2 firstTouchPosition{0};
    Vec2 currentTouchPosition{0};
    bool wasTouchedPreviousFrame = false;
    std::vector<Handle<NewGUIInputListener>> listeners;
};

} // namespace fangrove
