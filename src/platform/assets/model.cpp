/*
 * Turns a loaded node tree into live scene objects, and checks that the nodes a caller depends on
 * are there. AddTo walks the nodes twice: first to create an object for each node, then to attach
 * renderers, whose skins refer to other objects by index.
 */
#include "platform/assets/model.h"

#include "platform/animation/animation.h"
#include "platform/assets/assets.h"
#include "platform/draw/renderer.h"
#include "platform/scene/scene_object.h"

#include <algorithm>

namespace fangrove {

void Model::AddTo(SceneObject& root) const {
    std::vector<SceneObject*> objects;
    for (const Node& node : nodes) {
        // A parent's index is always lower than its child's, so its object is already in the list.
        SceneObject& parent = node.parent == none ? root : *objects[node.parent];
        objects.push_back(&parent.AddChild(node.name));
        objects.back()->SetLocal(node.local);
    }
    // A separate pass, since a bone may come later in the list than the mesh it moves.
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const Node& node = nodes[i];
        if (!node.mesh)
            continue;
        auto& renderer = objects[i]->Add<Renderer>();
        renderer.mesh = node.mesh;
        renderer.layer = Layer::World;
        renderer.SetMaterials(node.materials);
        for (const int bone : node.bones)
            renderer.skin.bones.emplace_back(objects[bone]);
        renderer.skin.inverseBindMatrices = node.inverseBindMatrices;
    }
    if (!clips.empty()) {
        auto& animation = root.Add<Animation>(objects);
        for (const auto& clip : clips)
            animation.AddClip(clip);
    }
}

void Model::RequireNodes(std::initializer_list<std::string_view> nodeNames) const {
    for (const std::string_view nodeName : nodeNames)
        if (std::ranges::find(nodes, nodeName, &Node::name) == nodes.end())
            throw AssetError("The model " + name + " has no node named " + std::string(nodeName));
}

} // namespace fangrove
