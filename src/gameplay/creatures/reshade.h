#pragma once

#include "platform/draw/renderer.h"

#include <vector>

namespace fangrove {

using Renderers = std::vector<Handle<Renderer>>;

Renderers RenderersUnder(SceneObject& root);

/// Gives every material a shader and a colour. A contact shadow, being blended whether its owner is
/// opaque or not, takes only the colour.
void Reshade(const Renderers& renderers, Shader shader, Color color);

} // namespace fangrove
