/*
 * Places a panel on the virtual screen, gives its background and overlay the same size, and
 * switches a collected list of objects on and off together. An object attached after creation
 * follows Toggle only once RecursiveAddObjects has added it.
 */
#include "gui/mesh_gui_element.h"

#include "gui/virtual_screen.h"
#include "platform/scene/scene_object.h"

namespace fangrove {

void MeshGUIElement::RecursiveAddObjects(SceneObject& g) {
    const std::vector<SceneObject*> all = g.WithDescendants();
    objs.insert(objs.end(), all.begin(), all.end());
}

void MeshGUIElement::SetScreenRect(Rect r, float orthoSize) {
    if (!quad)
        quad = Object().Find<Quad2D>();
    const VirtualScreen screen{orthoSize};
    startPos = screen.ToWorld(Vec2(r.x, r.y) + Vec2(r.width, r.height) * offset, depth);
    // A quarter more than the panel's own height: 2 world units give 2.5.
    height = screen.Unit() * r.height * 1.25F;
    Object().SetPosition(startPos);

    const PixelSize size = screen.QuadSize(r);
    quad->SetMesh(size.width, size.height);
    if (overlayGfx)
        overlayGfx->SetMesh(size.width, size.height);
}

void MeshGUIElement::SetText(std::size_t textPos, std::string text) {
    texts.at(textPos)->UpdateText(std::move(text));
}

void MeshGUIElement::Toggle(bool b) {
    // Empty handles are skipped, and an object listed twice is just set to the same state again.
    for (const Handle<SceneObject>& object : objs)
        if (object)
            object->SetActive(b);
}

} // namespace fangrove
