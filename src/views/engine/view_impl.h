#pragma once

#include "views/engine/engine_facade.h"
#include "views/engine/new_gui_component.h"

namespace fangrove {

class EngineImpl;
class NewGUIRectMesh;

/// Views are not animated: a flip does nothing.
class AnimatorImpl : public Component, public EngineFacade::ViewAnimator {
public:
    void playFlip(EngineFacade::ViewAnimatorDelegate /*delegate*/) override {}
};

/// The scene side of a view. It shares an object with the view's node and mesh, and keeps the
/// hierarchy: who is whose child, who is shown, and who lies in front.
class ViewImpl : public Component, public virtual EngineFacade::View {
public:
    Handle<NewGUIComponent> newGuiComponent;

    /// Identifies the view and registers its id.
    virtual void InitializeView(std::string_view id, int tag, std::string_view type,
                                EngineImpl* engine);
    void Identify(std::string_view id, std::string_view type, EngineImpl* engine);

    /// Whether it and all its ancestors are visible.
    bool ShouldBeRendered() const;
    /// Gives each child a depth of its own, the later ones in front, and so on down the tree.
    void UpdateRenderOrderRecursively();
    /// Takes it from its parent, if it has one, and destroys it and its subviews, without a word.
    void Discard();

    void SetBackgroundTint(Color color);
    /// The content of a text field.
    void SetText(std::string_view text);

    float getX() const override { return newGuiComponent->offset.x; }
    float getY() const override { return newGuiComponent->offset.y; }
    float getWidth() const override { return newGuiComponent->size.x; }
    float getHeight() const override { return newGuiComponent->size.y; }
    void setPosition(float x, float y) override { ModifiedNode().offset = {x, y}; }
    void setSize(float width, float height) override { ModifiedNode().size = {width, height}; }
    void setClipsChildren(bool clips) override { ModifiedNode().clipChildren = clips; }
    void setVisible(bool visible) override;

    bool isRoot() const override;
    void makeRoot() override;
    bool IsDestroyed() const override { return _destroyed; }
    std::string getId() const override { return viewId; }
    View* getImpl() override { return this; }
    void addSubview(View* child, bool updateHierarchy) override;
    void removeFromSuperview(bool andDestroy) override;
    void UpdateHierachyRecusively() override;

    void _setText(std::string_view text) override;
    void _setTextAlignment(std::string_view mode) override;
    // The mesh has neither of these.
    void _setVerticalTextAlignment(std::string_view /*mode*/) override { FindMesh(); }
    void _setTextShadow(std::array<int, 2> /*offset*/, Color /*color*/) override { FindMesh(); }
    void _setBackgroundImage(std::string_view fileName) override;
    void _setBackgroundImage(const ui::Image& image) override;
    void setColor(float r, float g, float b, float a) override { SetBackgroundTint({r, g, b, a}); }
    void setAlpha(float alpha) override;
    EngineFacade::ViewAnimator& getAnimator() override;

    void addEventHandler(EngineFacade::ShapeEventHandler& handler) override;
    void AddClickAction(EngineFacade::Action action) override;
    void _setInterface(std::shared_ptr<View> front) override { _interface = std::move(front); }
    View* _getInterface() const override { return _interface.get(); }

private:
    void Start() override;
    void OnDestroy() override;

    NewGUIComponent& ModifiedNode() const;
    /// Logs an error when there is none.
    NewGUIRectMesh* FindMesh() const;
    void ShowImageUntinted();
    void AttachToTransform(SceneObject* parent);
    void Detach();
    void UpdateNewGuiRenderedRecursively();
    void Raise(EngineFacade::ShapeEventHandler::Event event);

    Handle<EngineImpl> engineImpl;
    std::string viewId;
    /// Empty until it is identified.
    std::string viewType;
    Handle<ViewImpl> viewParent;
    std::vector<Handle<ViewImpl>> subviews;
    Handle<EngineFacade::ShapeEventHandler> localEventHandler;
    std::shared_ptr<View> _interface;
    bool hasBeenSetToRootView = false;
    bool hasBackgroundImage = false;
    bool _visible = true;
    bool _destroyed = false;
};

/// A view made in the draw mode of that name.
class Shape : public ViewImpl {};

} // namespace fangrove
