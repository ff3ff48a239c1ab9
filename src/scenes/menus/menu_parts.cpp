/*
 * Supplies what the menu scenes share: looping music, the camera with its background, a black
 * shade over the wide canvas, and labels placed by their Label. Labels go on the menus' canvas
 * unless the caller names another.
 */
#include "scenes/menus/menu_parts.h"

#include "platform/scene/scene.h"
#include "screens/localized_text.h"
#include "screens/main_menu/menu_back_loop.h"

namespace fangrove {

void AddMenuMusic() {
    SceneObject& object = Scene::AddObject("MenuMusic");
    auto& music = object.Add<MenuBackLoop>();
    music.loopSound = AddSound(object, "menu_music");
    music.loopSound->loop = true;
}

Renderer& AddMenuStage(SceneObject& root, std::string_view background) {
    menuCanvas.AddCamera();
    return menuCanvas.AddPicture(root, background, Canvas::wide, menu_depth::background);
}

Renderer& AddShade(SceneObject& parent, float depth) {
    return menuCanvas.AddFill(parent, Color::Black(), Canvas::wide, depth);
}

BitmapMeshText& AddLabel(SceneObject& parent, const Label& label, float depth,
                         const Canvas& canvas) {
    // The text starts empty; position, size, anchor and greatest width come from the label.
    return canvas.AddText(parent, "", {label.x, label.y}, depth,
                          {.size = label.size, .anchor = label.anchor, .maxWidth = label.maxWidth});
}

BitmapMeshText& AddLabel(SceneObject& parent, TextKey text, const Label& label, float depth,
                         const Canvas& canvas) {
    BitmapMeshText& mesh = AddLabel(parent, label, depth, canvas);
    // The key is left with a LocalizedText on the same object, instead of a string being looked up
    // here.
    mesh.Object().Add<LocalizedText>().text = text;
    return mesh;
}

} // namespace fangrove
