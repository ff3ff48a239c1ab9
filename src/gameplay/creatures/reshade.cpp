/*
 * Collects the renderers below an object and recolours all their materials, which is how a snake
 * is switched between opaque and fading.
 */
#include "gameplay/creatures/reshade.h"

#include "platform/scene/scene_object.h"

namespace fangrove {

Renderers RenderersUnder(SceneObject& root) {
    const auto found = root.FindInDescendants<Renderer>();
    return {found.begin(), found.end()};
}

void Reshade(const Renderers& renderers, Shader shader, Color color) {
    for (const auto& renderer : renderers) {
        for (std::size_t i = 0; i < renderer->MaterialCount(); ++i) {
            Material& material = renderer->OwnMaterial(i);
            // Once a material has the Blend shader, no later call here gives it another.
            if (material.shader != Shader::Blend)
                material.shader = shader;
            material.color = color;
        }
    }
}

} // namespace fangrove
