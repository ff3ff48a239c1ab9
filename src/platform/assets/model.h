#pragma once

#include "platform/animation/animation_clip.h"
#include "platform/draw/material.h"
#include "platform/draw/mesh.h"
#include "platform/scene/transform.h"

#include <memory>
#include <string>
#include <vector>

namespace fangrove {

class SceneObject;

/// A tree of nodes with their meshes, skins and clips, already in the game's space.
struct Model {
    static constexpr int none = -1;

    struct Node {
        std::string name;
        /// Parents come before their children.
        int parent = none;
        Transform local;
        MeshPtr mesh;
        std::vector<MaterialPtr> materials;
        std::vector<int> bones;
        std::vector<Mat4> inverseBindMatrices;
    };

    std::string name;
    std::vector<Node> nodes;
    std::vector<std::shared_ptr<const AnimationClip>> clips;

    /// Adds the nodes under `root`, with renderers in the world's layer. If there are clips, `root`
    /// gets an Animation that holds them.
    void AddTo(SceneObject& root) const;
    /// Throws AssetError, naming the model's file, unless it has a node of each name.
    void RequireNodes(std::initializer_list<std::string_view> nodeNames) const;
};

using ModelPtr = std::shared_ptr<const Model>;

} // namespace fangrove
