/*
 * Keeps a tree of views in step with the scene objects and nodes behind them, and passes touches
 * and visibility changes on to event handlers. Start hooks the node's touch actions to Raise,
 * which stays silent until Identify has stored an engine. addSubview joins child and parent in the
 * scene, the view tree and the nodes, then works out visibility down the new branch; Detach cuts
 * the view and node links again. Tints and pictures go to the mesh on the view's own object.
 */
#include "views/engine/view_impl.h"

#include "platform/core/log.h"
#include "platform/scene/scene_object.h"
#include "views/engine/engine_impl.h"
#include "views/engine/image_impl.h"
#include "views/engine/new_gui_rect_mesh.h"
#include "views/engine/new_gui_text.h"
#include "views/ui/image.h"

#include <algorithm>

namespace fangrove {

using EngineFacade::ShapeEventHandler;

void ViewImpl::InitializeView(std::string_view id, int /*tag*/, std::string_view type,
                              EngineImpl* engine) {
    if (engine)
        engine->MapViewToId(*this, id);
    else
        Log::Warning("No EngineImpl specified, cannot map view to id.");
    // Done with or without an engine, since a view counts as root only once it has a type.
    Identify(id, type, engine);
}

void ViewImpl::Identify(std::string_view id, std::string_view type, EngineImpl* engine) {
    viewId = id;
    viewType = type;
    engineImpl = engine;
}

void ViewImpl::Start() {
    // The action holds a handle, not a bare pointer, and tests it on each call, so an action that
    // outlasts the view does nothing.
    const auto relay = [self = Handle<ViewImpl>(this)](NewGUIComponent::Actions& actions,
                                                       ShapeEventHandler::Event event) {
        actions.emplace_back([self, event] {
            if (self)
                self->Raise(event);
        });
    };
    NewGUIComponent& node = *newGuiComponent;
    relay(node.onTouchDown, &ShapeEventHandler::OnTouchDown);
    relay(node.onTouchLeave, &ShapeEventHandler::OnTouchLeave);
    relay(node.onTouchReturn, &ShapeEventHandler::OnTouchReturn);
    relay(node.onTouchCancel, &ShapeEventHandler::OnTouchCancel);
    relay(node.onTouchOther, &ShapeEventHandler::OnTouchOther);
    relay(node.onTouchRelease, &ShapeEventHandler::OnTouchRelease);
}

void ViewImpl::OnDestroy() {
    if (engineImpl)
        engineImpl->UnmapView(*this, viewId);
    // Detach clears viewParent, so only a view destroyed while still attached has to be taken out
    // here.
    if (viewParent)
        std::erase(viewParent->subviews, this);
}

void ViewImpl::Raise(ShapeEventHandler::Event event) {
    if (!engineImpl)
        return;
    // The engine gets the event first and the view's own handler second; with no engine, neither
    // does.
    engineImpl->FanOut(event, *this);
    if (localEventHandler)
        ((*localEventHandler).*event)(*this);
}

void ViewImpl::addEventHandler(ShapeEventHandler& handler) {
    // There is one slot, so a new handler replaces the last.
    localEventHandler = handler;
}

void ViewImpl::AddClickAction(EngineFacade::Action action) {
    newGuiComponent->AddClickAction(std::move(action));
}

NewGUIComponent& ViewImpl::ModifiedNode() const {
    newGuiComponent->MarkAsModifiedThisFrame();
    return *newGuiComponent;
}

bool ViewImpl::isRoot() const {
    // A view with an empty type is never root, whatever the flag says.
    if (!viewType.empty())
        return hasBeenSetToRootView;
    Log::Warning("View ({}) has not been initialized: As a result, view is not root", Name());
    return false;
}

void ViewImpl::makeRoot() {
    if (isRoot()) {
        Log::Error("Error: View is allready root");
        return;
    }
    hasBeenSetToRootView = true;
    if (!engineImpl) {
        Log::Warning("Warning: No engine impl set when making view into root");
        return;
    }
    if (newGuiComponent && engineImpl->input)
        newGuiComponent->inputController = engineImpl->input;
    else
        Log::Warning(
            "Warning: No new gui component available or no input avilable when making into root.");
    if (isRoot())
        AttachToTransform(engineImpl->rootTransform.Get());
}

void ViewImpl::addSubview(View* child, bool updateHierarchy) {
    if (child && child->IsDestroyed())
        throw std::logic_error("Cannot add a view that is allready destroyed");
    auto* impl = child ? dynamic_cast<ViewImpl*>(child->getImpl()) : nullptr;
    if (!impl) {
        Log::Error("Exception while adding subview\nThe view has no scene side");
        return;
    }
    subviews.emplace_back(impl);
    Log::Info("Impl: {}", impl->Name());
    Log::Info("ViewImpl.transform: {}", Name());
    impl->AttachToTransform(&Object());
    // ShouldBeRendered climbs through viewParent, so this link must be in place before visibility
    // is worked out.
    impl->viewParent = this;
    impl->newGuiComponent->parent = newGuiComponent;
    impl->UpdateNewGuiRenderedRecursively();
    if (updateHierarchy)
        UpdateHierachyRecusively();
}

void ViewImpl::removeFromSuperview(bool andDestroy) {
    Log::Warning("Removeing subview from parent : {}", Name());
    if (!viewParent)
        throw std::logic_error("Cannot remove a view from a null parent");
    Detach();
    // With the parent gone, the view's own flag decides, even if the old parent was hidden.
    UpdateNewGuiRenderedRecursively();
    if (andDestroy)
        Discard();
}

void ViewImpl::Detach() {
    auto& siblings = viewParent->subviews;
    const auto place = std::ranges::find(siblings, Handle<ViewImpl>(this));
    if (place == siblings.end())
        throw std::logic_error("Error view not part of container");
    siblings.erase(place);
    // Spreads the remaining siblings over the depths again, while viewParent still leads to them.
    viewParent->UpdateRenderOrderRecursively();
    viewParent = nullptr;
    newGuiComponent->parent = nullptr;
}

void ViewImpl::Discard() {
    // removeFromSuperview has already detached the view; other callers may not have.
    if (viewParent)
        Detach();
    _destroyed = true;
    Object().SetParent(nullptr);
    // The objects last until the frame's end, and must not be drawn meanwhile.
    Object().SetActiveWithDescendants(false);
    Object().Destroy();
}

void ViewImpl::AttachToTransform(SceneObject* parent) {
    Object().SetParent(parent);
    // UpdateRenderOrderRecursively hands out depths between 0 and -1, so at -1 a newcomer lies in
    // front of its ordered siblings until the next ordering.
    Object().SetLocal({.position = {0, -1, 0}});
}

void ViewImpl::UpdateHierachyRecusively() {
    // Climbs to the top view first, and orders the tree from there only if that view is a visible
    // root. A branch that hangs under no root keeps its depths.
    if (viewParent)
        viewParent->UpdateHierachyRecusively();
    else if (isRoot() && _visible)
        UpdateRenderOrderRecursively();
}

void ViewImpl::UpdateRenderOrderRecursively() {
    // Empty handles would take up a depth and be dereferenced below.
    std::erase(subviews, nullptr);
    // Three children make four places, so their depths are -0.25, -0.5 and -0.75: the extra place
    // keeps the last one short of -1.
    const auto places = static_cast<float>(subviews.size() + 1);
    for (std::size_t i = 0; i < subviews.size(); ++i) {
        subviews[i]->Object().SetLocalPosition({0, -static_cast<float>(i + 1) / places, 0});
        subviews[i]->UpdateRenderOrderRecursively();
    }
}

bool ViewImpl::ShouldBeRendered() const {
    // The climb stops at a root or a view without a parent, where its own flag is enough.
    return _visible && (hasBeenSetToRootView || !viewParent || viewParent->ShouldBeRendered());
}

void ViewImpl::setVisible(bool visible) {
    _visible = visible;
    UpdateNewGuiRenderedRecursively();
}

void ViewImpl::UpdateNewGuiRenderedRecursively() {
    const bool rendered = ShouldBeRendered();
    // Handlers are told on each pass, even if nothing has changed, and before the node's flag is
    // written.
    Raise(rendered ? &ShapeEventHandler::OnVisible : &ShapeEventHandler::OnHidden);
    ModifiedNode().visible = rendered;
    // A copy, since a handler may add or remove views.
    for (const auto& subview : std::vector(subviews))
        if (subview)
            subview->UpdateNewGuiRenderedRecursively();
}

NewGUIRectMesh* ViewImpl::FindMesh() const {
    auto* mesh = Object().Find<NewGUIRectMesh>();
    if (!mesh)
        Log::Error("ViewImpl has no NewGUIRectMesh component");
    return mesh;
}

void ViewImpl::_setText(std::string_view text) {
    if (NewGUIRectMesh* mesh = FindMesh())
        mesh->SetText(text);
}

void ViewImpl::_setTextAlignment(std::string_view mode) {
    NewGUIRectMesh* mesh = FindMesh();
    if (!mesh)
        return;
    // Any other mode leaves the anchor as it was.
    if (mode == "left")
        mesh->Anchor = TextAnchor::UpperLeft;
    else if (mode == "center")
        mesh->Anchor = TextAnchor::UpperCenter;
    else if (mode == "right")
        mesh->Anchor = TextAnchor::UpperRight;
}

void ViewImpl::SetText(std::string_view text) {
    // Needs a NewGUIText, which the text field template adds as the node; _setText writes to the
    // mesh instead.
    auto* field = Object().Find<NewGUIText>();
    if (!field) {
        Log::Error("ViewImpl has no NewGUIText component");
        return;
    }
    field->text = text;
    field->MarkAsModifiedThisFrame();
}

void ViewImpl::setAlpha(float alpha) {
    if (NewGUIRectMesh* mesh = FindMesh())
        mesh->SetMeshAlpha(alpha);
}

void ViewImpl::SetBackgroundTint(Color color) {
    // A view that shows a picture ignores later colours, though setAlpha still reaches the mesh.
    if (hasBackgroundImage)
        return;
    if (NewGUIRectMesh* mesh = FindMesh())
        mesh->SetTintColor(color);
}

void ViewImpl::_setBackgroundImage(std::string_view fileName) {
    if (fileName.empty()) {
        Log::Error("Error setting background image no file given (fileName=null)");
        return;
    }
    const std::string_view file = FileNameOf(fileName);
    const std::string_view name = WithoutFileType(file);
    // The name is the front part of the file, so what follows it is the type: for "star.png" and
    // "star", substr(4) gives ".png".
    const std::string path =
        engineImpl->convertResourcesNameToLoadablePath(name, file.substr(name.size()));
    if (NewGUIRectMesh* mesh = FindMesh()) {
        mesh->LoadResourceSprite(path);
        ShowImageUntinted();
    }
}

void ViewImpl::_setBackgroundImage(const ui::Image& image) {
    if (NewGUIRectMesh* mesh = FindMesh()) {
        const auto* impl = dynamic_cast<const ImageImpl*>(image.getImpl());
        // An image without an ImageImpl passes a null texture with its file name, and the view
        // still counts as having a picture.
        mesh->LoadResourceSprite(impl ? impl->GetTexture() : nullptr, image.fileName());
        ShowImageUntinted();
    }
}

void ViewImpl::ShowImageUntinted() {
    // White must go in before the flag is set, since SetBackgroundTint returns early after that.
    // For a second picture this call changes nothing.
    SetBackgroundTint(Color::White());
    hasBackgroundImage = true;
}

EngineFacade::ViewAnimator& ViewImpl::getAnimator() {
    // Added on the first request and found on the object from then on.
    auto* animator = Object().Find<AnimatorImpl>();
    return animator ? *animator : Object().Add<AnimatorImpl>();
}

} // namespace fangrove
