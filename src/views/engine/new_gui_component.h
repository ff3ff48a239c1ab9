#pragma once

#include "platform/core/geometry.h"
#include "views/engine/new_gui_input_controller.h"

#include <functional>

namespace fangrove {

/// A node of the views' tree: a rectangle in GUI units, y downwards, that hears touches. It joins
/// its parent, or as a root its input controller, once, when it starts.
class NewGUIComponent : public Component, public NewGUIInputListener {
public:
    using Actions = std::vector<std::function<void()>>;

    Handle<NewGUIComponent> parent;
    /// From the parent's top left.
    Vec2 offset{0};
    Vec2 size{0};
    /// Only drawing looks at this: a hidden node is still hit.
    bool visible = true;
    /// Clips its own text too.
    bool clipChildren = false;
    Handle<NewGUIInputController> inputController;

    /// A touch went down inside.
    Actions onTouchDown;
    // What then became of that touch: dragged out, dragged back, lifted outside, lifted inside.
    Actions onTouchLeave;
    Actions onTouchReturn;
    Actions onTouchCancel;
    Actions onTouchRelease;
    /// A touch went down anywhere else.
    Actions onTouchOther;

    void AddClickAction(std::function<void()> action) {
        onTouchRelease.push_back(std::move(action));
    }
    void AddEventListener(NewGUIComponent& child);

    /// Has the meshes of this node and its descendants rebuilt at the next end-of-frame step.
    void MarkAsModifiedThisFrame();
    /// Grows with every mark on this node or an ancestor. Marks are numbered, not dated by frame,
    /// so that one made after a frame's meshes were built is not lost.
    long LatestModification() const;

    virtual Vec2 AbsolutePosition() const;
    Rect AbsoluteBounds() const;
    /// The nearest point that this node and its ancestors do not clip away.
    Vec2 ClippedCorner(Vec2 position) const;
    Rect ClippedXYRect(Rect area) const;
    /// The part of `uv` that belongs to what is left of `area`.
    Rect ClippedUVRect(Rect area, Rect uv) const;
    bool IsPositionInsideClippedBounds(Vec2 position) const;

    // Children hear a touch first. Each of these says whether it was consumed.
    virtual bool GUITouchDown(Vec2 position);
    virtual bool GUITouchDrag(Vec2 position);
    virtual bool GUITouchRelease(Vec2 position);

protected:
    static void TryFireActions(const Actions& actions);

    // Each fires the actions of its name, and says whether it has consumed the touch.
    virtual bool OnTouchDown() { return FireAndPassOn(onTouchDown); }
    virtual bool OnTouchLeave() { return FireAndPassOn(onTouchLeave); }
    virtual bool OnTouchReturn() { return FireAndPassOn(onTouchReturn); }
    virtual bool OnTouchCancel() { return FireAndPassOn(onTouchCancel); }
    virtual bool OnTouchOther() { return FireAndPassOn(onTouchOther); }
    virtual bool OnTouchRelease() { return FireAndPassOn(onTouchRelease); }

private:
    void Start() override;
    void OnTouchBegin(const NewGUIInputController& input) override;
    void OnTouchDrag(const NewGUIInputController& input) override;
    void OnTouchSwipe(const NewGUIInputController& input) override { OnSingleRelease(input); }
    void OnMultiRelease(const NewGUIInputController& input) override { OnSingleRelease(input); }
    void OnSingleRelease(const NewGUIInputController& input) override;

    static bool FireAndPassOn(const Actions& actions);
    bool RouteToChildren(bool (NewGUIComponent::*event)(Vec2), Vec2 position);

    std::vector<Handle<NewGUIComponent>> eventListeners;
    long modification = 0;
    bool touchDownInside = false;
    bool touchDragInside = false;
};

} // namespace fangrove
