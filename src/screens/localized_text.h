#pragma once

#include "game/game.h"
#include "gui/bitmap_mesh_text.h"
#include "platform/scene/scene_object.h"

namespace fangrove {

/// Gives the mesh text on its object the language's font and one of its texts.
class LocalizedText : public Component {
public:
    TextKey text{};

private:
    void OnCreate() override {
        auto& mesh = Object().Get<BitmapMeshText>();
        mesh.Font = Game::LocalizedFont();
        mesh.UpdateText(Game::LocalizedText(text));
    }
};

} // namespace fangrove
