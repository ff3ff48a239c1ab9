#pragma once

#include "gameplay/paths/bezier.h"
#include "platform/scene/component.h"

#include <vector>

namespace fangrove {

class Creature;

/// One node of a line path: its object's place and turn.
class PathControl : public Component {
public:
    /// Empty at the end of the chain.
    Handle<PathControl> next;
};

/// A chain of nodes, smoothed into curves and sampled into a line.
class LinePath : public Component {
public:
    using BezierControl = fangrove::BezierControl;
    using BezierCurve = fangrove::BezierCurve;

    struct PathNode {
        Vec3 position;
        Quat rotation;

        bool operator==(const PathNode&) const = default;
    };

    struct LineNode {
        Vec3 position;
        Quat rotation;
        /// From the sample before.
        float length = 0;
    };

    Handle<PathControl> firstNode;
    int samplesPerCurve = 10;
    float smoothnessFactor = 1;

    /// Does nothing if neither the nodes nor the settings have changed. A chain of fewer than two
    /// nodes, or one that never ends, is an error and leaves the path empty.
    void Compute();

    const std::vector<BezierCurve>& GetCurves() const { return curves; }
    const std::vector<LineNode>& GetLineNodes() const { return lineNodes; }
    float GetTotalLength() const { return totalLength; }

private:
    void Start() override { Compute(); }
    std::vector<PathNode> CollectNodes() const;
    void ComputeCurves();
    void ComputeLineNodes();

    /// What the results were computed from.
    std::vector<PathNode> pathNodes;
    float smoothness = -1;
    int sampleRate = -1;

    std::vector<BezierCurve> curves;
    std::vector<LineNode> lineNodes;
    float totalLength = -1;
};

/// A line path that ends at a creature.
class LineSnakePath : public LinePath {
public:
    Handle<Creature> snake;
    /// World units a second.
    float speed = 1;
};

} // namespace fangrove
