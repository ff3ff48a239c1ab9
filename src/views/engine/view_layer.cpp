#include "views/engine/view_layer.h"

#include "platform/assets/assets.h"
#include "platform/scene/scene.h"
#include "views/engine/atlas_loader.h"
#include "views/engine/new_gui_camera_setup.h"
#include "views/engine/new_gui_rect_mesh.h"
#include "views/engine/new_gui_text.h"
#include "views/engine/table_view_impl.h"

namespace fangrove {
namespace {

/// A view is clear until it is given a colour or a picture.
template <class View = ViewImpl, class Node = NewGUIComponent>
View& AddView(SceneObject& object) {
    auto& node = object.Add<Node>();
    object.Add<Renderer>();
    auto& mesh = object.Add<NewGUIRectMesh>();
    mesh.atlasSpriteName = "white.png";
    mesh.tintColor.a = 0;
    auto& view = object.Add<View>();
    view.newGuiComponent = node;
    return view;
}

ViewImpl& DefaultTemplate() {
    return AddView(Scene::AddObject("View"));
}

ViewImpl& TextFieldTemplate() {
    return AddView<ViewImpl, NewGUIText>(Scene::AddObject("TextField"));
}

ViewImpl& TableViewTemplate() {
    SceneObject& object = Scene::AddObject("TableView");
    // The content comes first, so that it has sprung back before the table looks which rows show.
    ViewImpl& content = AddView<ViewImpl, NewGUIDraggable>(object.AddChild("Content"));
    auto& table = AddView<TableViewImpl>(object);
    table.dragable = content;
    table.newGuiDragable = content.Object().Get<NewGUIDraggable>();
    // The table joins the two as it is created, before the engine has identified it.
    table.Identify("", EngineFacade::ViewTypes::TableView, nullptr);
    return table;
}

/// The camera hangs upside down and looks along -z, so that world y runs down the screen.
void AddCamera(NewGUIInputController& input) {
    SceneObject& object = Scene::AddObject("ViewCamera");
    object.SetLocalRotation(AngleAxis(180, rightAxis));
    auto& camera = object.Add<Camera>();
    camera.farPlane = 2 * NewGUICameraSetup::cameraDistance;

    auto& setup = object.Add<NewGUICameraSetup>();
    setup.targetCamera = camera;
    setup.targetWidth = RoundToInt(ui::Screen::h);
    setup.targetHeight = RoundToInt(ui::Screen::w);
    setup.inputs = {input};
}

/// Turns the views' x-z plane to face that camera.
SceneObject& AddRoot() {
    SceneObject& root = Scene::AddObject("ViewRoot");
    root.SetLocalRotation(AngleAxis(-90, rightAxis));
    root.SetLocalScale(Vec3(NewGUICameraSetup::worldUnitsPerGuiUnit));
    return root;
}

} // namespace

EngineImpl& AddViewLayer() {
    SceneObject& object = Scene::AddObject("ViewEngine");
    auto& input = object.Add<NewGUIInputController>();
    AddCamera(input);

    auto& atlas = object.Add<AtlasLoader>();
    atlas.atlasName = viewAtlas;
    atlas.material = Material::Create(Shader::Sprite);

    auto& engine = object.Add<EngineImpl>();
    engine.viewDefaultTemplate = DefaultTemplate;
    engine.viewTextfieldTemplate = TextFieldTemplate;
    engine.viewTableViewTemplate = TableViewTemplate;
    engine.input = input;
    engine.atlas = atlas;
    engine.rootTransform = AddRoot();
    engine.resourceFilePaths.text = Assets::LoadText(viewResourceIndex);
    return engine;
}

} // namespace fangrove
