#include "platform/assets/model.h"

#include "platform/animation/animation.h"
#include "platform/assets/assets.h"
#include "platform/draw/renderer.h"
#include "platform/scene/scene_object.h"

namespace fangrove {

void Model::AddTo(SceneObject& root) const {
    std::vector<SceneObject*> objects;
    for (const Node& node : nodes) {
        SceneObject& parent = node.parent == none ? root : *objects[node.parent];
        objects.push_back(&parent.AddChild(node.name));
        objects.back()->SetLocal(node.local);
    }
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

SceneObject& Model::RequireNode(SceneObject& root, std::string_view nodeName) const {
    SceneObject* node = root.FindDescendant(nodeName);
    if (!node)
        throw AssetError("The model " + name + " has no node named " + std::string(nodeName));
    return *node;
}

} // namespace fangrove
