/*
 * Places, clips and hit-tests a tree of rectangles and routes touches through it. Root nodes take
 * touches from an input controller and pass them down; children answer first, and a node treats a
 * touch they consumed as not its own. The flags set on a press decide what later drags and the
 * release mean, so a press has to come first. Positions, clipping and modification marks are
 * worked out by walking up the parents.
 */
#include "views/engine/new_gui_component.h"

#include "platform/core/log.h"

#include <algorithm>

namespace fangrove {

void NewGUIComponent::Start() {
    // A parent takes precedence over a controller: a child that also subscribed would hear each
    // touch twice.
    if (parent) {
        parent->AddEventListener(*this);
    } else if (inputController) {
        Log::Info("{} is subscribing to input.", Name());
        inputController->AddInputListener(*this);
    }
}

void NewGUIComponent::AddEventListener(NewGUIComponent& child) {
    std::erase(eventListeners, nullptr);
    eventListeners.emplace_back(child);
}

void NewGUIComponent::MarkAsModifiedThisFrame() {
    // One counter serves all nodes, so that marks on different nodes can be compared and a later
    // mark has the higher number.
    static long marks = 0;
    modification = ++marks;
}

long NewGUIComponent::LatestModification() const {
    return parent ? std::max(modification, parent->LatestModification()) : modification;
}

Vec2 NewGUIComponent::AbsolutePosition() const {
    return parent ? parent->AbsolutePosition() + offset : offset;
}

Rect NewGUIComponent::AbsoluteBounds() const {
    const Vec2 position = AbsolutePosition();
    return {position.x, position.y, size.x, size.y};
}

Vec2 NewGUIComponent::ClippedCorner(Vec2 position) const {
    if (clipChildren) {
        const Vec2 corner = AbsolutePosition();
        // Clamps to this node first and then to each clipping ancestor. An area wholly outside
        // collapses: x from 120 to 150 in a clip from 0 to 100 becomes 100 to 100, width 0.
        position = glm::min(glm::max(position, corner), corner + size);
    }
    return parent ? parent->ClippedCorner(position) : position;
}

Rect NewGUIComponent::ClippedXYRect(Rect area) const {
    const Vec2 first = ClippedCorner({area.x, area.y});
    const Vec2 second = ClippedCorner({area.XMax(), area.YMax()});
    return {first.x, first.y, second.x - first.x, second.y - first.y};
}

Rect NewGUIComponent::ClippedUVRect(Rect area, Rect uv) const {
    // An empty area would mean dividing by zero below.
    if (area.width == 0 || area.height == 0)
        return uv;
    const Rect clipped = ClippedXYRect(area);
    // Texture units per GUI unit. An area 100 wide with uv width 1 gives 0.01, so if 50 remain
    // after clipping, the uv width is 0.5.
    const Vec2 scale(uv.width / area.width, uv.height / area.height);
    return {uv.x + (clipped.x - area.x) * scale.x, uv.y + (clipped.y - area.y) * scale.y,
            clipped.width * scale.x, clipped.height * scale.y};
}

bool NewGUIComponent::IsPositionInsideClippedBounds(Vec2 position) const {
    return ClippedXYRect(AbsoluteBounds()).Contains(position);
}

void NewGUIComponent::OnTouchBegin(const NewGUIInputController& input) {
    GUITouchDown(input.GetCurrentTouchPosition());
}

void NewGUIComponent::OnTouchDrag(const NewGUIInputController& input) {
    GUITouchDrag(input.GetCurrentTouchPosition());
}

void NewGUIComponent::OnSingleRelease(const NewGUIInputController& input) {
    GUITouchRelease(input.GetCurrentTouchPosition());
}

bool NewGUIComponent::RouteToChildren(bool (NewGUIComponent::*event)(Vec2), Vec2 position) {
    bool consumed = false;
    // A copy, since an action may add views.
    for (const auto& child : std::vector(eventListeners))
        if (child && ((*child).*event)(position))
            consumed = true;
    return consumed;
}

bool NewGUIComponent::GUITouchDown(Vec2 position) {
    const bool consumed = RouteToChildren(&NewGUIComponent::GUITouchDown, position);
    touchDownInside = touchDragInside = !consumed && IsPositionInsideClippedBounds(position);
    // The node's own handler stands to the left of the "or", so it runs even when a child consumed
    // the press; the node then counts the press as made elsewhere.
    return (touchDownInside ? OnTouchDown() : OnTouchOther()) || consumed;
}

bool NewGUIComponent::GUITouchDrag(Vec2 position) {
    const bool consumed = RouteToChildren(&NewGUIComponent::GUITouchDrag, position);
    const bool hit = !consumed && IsPositionInsideClippedBounds(position);
    // Fires only when the touch crosses the edge, not on each drag, and only if the press began in
    // this node.
    if (touchDownInside && hit != touchDragInside) {
        touchDragInside = hit;
        if (hit ? OnTouchReturn() : OnTouchLeave())
            return true;
    }
    return consumed || hit;
}

bool NewGUIComponent::GUITouchRelease(Vec2 position) {
    const bool consumed = RouteToChildren(&NewGUIComponent::GUITouchRelease, position);
    // The press began elsewhere, so the release is not this node's to report.
    if (!touchDownInside)
        return consumed;
    if (!consumed && IsPositionInsideClippedBounds(position))
        return OnTouchRelease();
    // Reached when the touch is lifted outside, or when a child consumed the release.
    return OnTouchCancel() || consumed;
}

// Returning false leaves the touch unconsumed, so a parent under the same point can fire its own
// actions too. An override that returns true stops that.
bool NewGUIComponent::FireAndPassOn(const Actions& actions) {
    TryFireActions(actions);
    return false;
}

void NewGUIComponent::TryFireActions(const Actions& actions) {
    // A copy, since an action may add another.
    for (const auto& action : Actions(actions))
        action();
}

} // namespace fangrove
