/*
 * Scrolls a node vertically by adding an offset to its absolute position. Touch down records the
 * finger and the offset, and each drag step works out the new offset from those two rather than
 * from the step before. Release records the time and offset from which Update, frame by frame,
 * eases an overscrolled node back to the limit it passed.
 */
#include "views/engine/new_gui_draggable.h"

#include "platform/core/time.h"

#include <algorithm>

namespace fangrove {
namespace {

constexpr float smallestSquaredDrag = 1e-10F;

float RubberBand(float overscroll) {
    // Above one unit this yields less than it is given: 32 units past the end show as 16.
    return std::pow(overscroll, 0.8F);
}

} // namespace

void NewGUIDraggable::SetScrollOffset(float value) {
    scrollOffset = value;
    MarkAsModifiedThisFrame();
}

Vec2 NewGUIDraggable::AbsolutePosition() const {
    return NewGUIComponent::AbsolutePosition() + Vec2(0, scrollOffset);
}

bool NewGUIDraggable::GUITouchDown(Vec2 position) {
    lastTouchDownPosition = position;
    lastTouchDownScroll = scrollOffset;
    beingDragged = IsPositionInsideClippedBounds(position);
    return NewGUIComponent::GUITouchDown(position);
}

bool NewGUIDraggable::GUITouchDrag(Vec2 position) {
    // An infinite timestamp makes the time since release negative, so Update leaves the offset
    // alone during a drag.
    releasedTimestamp = infinity;
    if (beingDragged)
        Dragged(position - lastTouchDownPosition);
    return NewGUIComponent::GUITouchDrag(position);
}

bool NewGUIDraggable::GUITouchRelease(Vec2 position) {
    releasedTimestamp = Time::Now();
    releasedScrollOffset = scrollOffset;
    return NewGUIComponent::GUITouchRelease(position);
}

void NewGUIDraggable::Dragged(Vec2 displacement) {
    // Returns before OnDragged, so a finger still at its starting point reports no drag.
    if (glm::dot(displacement, displacement) < smallestSquaredDrag)
        return;
    OnDragged();
    const float limit = ComputeScrollLimit();
    float scroll = lastTouchDownScroll + displacement.y;
    // With a parent 100 high, content 300 high and no margin, the limit is -200, and a scroll of
    // -232 becomes -216.
    if (scroll < limit)
        scroll = limit - RubberBand(limit - scroll);
    if (scroll > 0)
        scroll = RubberBand(scroll);
    SetScrollOffset(scroll);
}

float NewGUIDraggable::ComputeScrollLimit() const {
    // The offset is a margin both above and below.
    return parent ? std::min(0.0F, parent->size.y - (size.y + 2 * offset.y)) : size.y;
}

void NewGUIDraggable::Update() {
    const auto sinceRelease = static_cast<float>(Time::Now() - releasedTimestamp);
    // The last step is the first frame past the duration, so that it lands exactly.
    if (sinceRelease <= 0 || sinceRelease - Time::Delta() > releasedScrollbackDuration)
        return;
    const float progress = sinceRelease / releasedScrollbackDuration;
    const float limit = ComputeScrollLimit();
    if (scrollOffset < limit)
        SetScrollOffset(SmoothStep(releasedScrollOffset, limit, progress));
    if (scrollOffset > 0)
        SetScrollOffset(SmoothStep(releasedScrollOffset, 0, progress));
}

} // namespace fangrove
