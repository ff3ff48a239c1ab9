/*
 * Turns the pointer's state into one gesture a frame and calls the matching method on each
 * listener whose handle is not null. Classify compares this frame's pointer with the previous
 * frame's and stores the new state as it goes, so it must run once a frame. Position and ToPixels
 * convert between the screen and GUI units.
 */
#include "views/engine/new_gui_input_controller.h"

#include "platform/core/time.h"
#include "platform/draw/screen.h"
#include "platform/input/input.h"

#include <algorithm>
#include <utility>

namespace fangrove {

void NewGUIInputController::AddInputListener(NewGUIInputListener& listener) {
    std::erase(listeners, nullptr);
    listeners.emplace_back(listener);
}

Vec2 NewGUIInputController::Position() const {
    const Vec2 pointer = Input::PointerPosition();
    // The pointer's y grows upwards and GUI units grow downwards, hence the flip.
    const Vec2 fraction = Vec2(pointer.x, Screen::Height() - pointer.y) / Screen::Size();
    return (fraction - Vec2(inputX, inputY)) / Vec2(inputWidth, inputHeight);
}

Vec2 NewGUIInputController::ToPixels(Vec2 position) const {
    return (position * Vec2(inputWidth, inputHeight) + Vec2(inputX, inputY)) * Screen::Size();
}

void NewGUIInputController::Update() {
    const Gesture gesture = Classify();
    // A copy, since a listener may add another.
    for (const auto& listener : std::vector(listeners))
        if (listener)
            ((*listener).*gesture)(*this);
}

NewGUIInputController::Gesture NewGUIInputController::Classify() {
    const bool wasTouched = std::exchange(wasTouchedPreviousFrame, Input::PointerHeld());
    if (Input::PointerHeld()) {
        // Left alone on the release frame, so a release is judged by the last position held.
        currentTouchPosition = Position();
        if (wasTouched)
            return &NewGUIInputListener::OnTouchDrag;
        firstTouchPosition = currentTouchPosition;
        return &NewGUIInputListener::OnTouchBegin;
    }
    if (!wasTouched)
        return &NewGUIInputListener::OnTouchNothing;

    if (glm::distance(firstTouchPosition, currentTouchPosition) >
        swipeThresholdRatio * std::min(Screen::Width(), Screen::Height()))
        return &NewGUIInputListener::OnTouchSwipe;
    // A swipe has returned by now and does not count as an earlier release. After a single release
    // at 1.0 seconds, others at 1.2 and 1.4 are both multiple at the default delay, as each is
    // measured from the one before.
    const double delay = Time::Now() - std::exchange(previousReleaseTime, Time::Now());
    return delay < multiReleaseMaxDelay ? &NewGUIInputListener::OnMultiRelease
                                        : &NewGUIInputListener::OnSingleRelease;
}

} // namespace fangrove
