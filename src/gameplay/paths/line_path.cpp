/*
 * Turns a linked chain of nodes into smooth curves, then into a line of samples with lengths.
 * Compute runs the stages in order, each reading what the last one stored: nodes, curves, line. A
 * bad chain passes through as an empty node list, which empties the later results without special
 * handling.
 */
#include "gameplay/paths/line_path.h"

#include "platform/core/log.h"
#include "platform/scene/scene_object.h"

#include <set>

namespace fangrove {

namespace {

Vec3 AngleTangent(Vec3 previous, Vec3 current, Vec3 next) {
    Vec3 tangent;
    // Half of each neighbouring turn, averaged: angles of 350, 10 and 30 turn by 20 twice and give
    // a tangent of 10.
    for (int axis = 0; axis < 3; ++axis)
        tangent[axis] = LerpAngle(DeltaAngle(previous[axis], current[axis]) / 2,
                                  DeltaAngle(current[axis], next[axis]) / 2, 0.5F);
    return tangent;
}

/// The same turn, written so that the way there from `from` does not go the long way round.
Vec3 NearestAngles(Vec3 from, Vec3 to) {
    // Going from 350 to 10 gives 370, so blending the plain numbers turns by 20 and not back by
    // 340.
    return {LerpAngle(from.x, to.x, 1), LerpAngle(from.y, to.y, 1), LerpAngle(from.z, to.z, 1)};
}

} // namespace

void LinePath::Compute() {
    std::vector<PathNode> nodes = CollectNodes();
    // The stored settings start at -1, so the first call gets past this with ordinary settings.
    if (smoothness == smoothnessFactor && sampleRate == samplesPerCurve && nodes == pathNodes)
        return;
    Log::Info("Recomputing LinePath");
    pathNodes = std::move(nodes);
    smoothness = smoothnessFactor;
    sampleRate = samplesPerCurve;
    ComputeCurves();
    ComputeLineNodes();
    Log::Info("LinePath Line-segments: {}", lineNodes.size());
    Log::Info("LinePath Length: {}", totalLength);
}

std::vector<LinePath::PathNode> LinePath::CollectNodes() const {
    std::vector<PathNode> nodes;
    std::set<const PathControl*> seen;
    for (const PathControl* node = firstNode.Get(); node; node = node->next.Get()) {
        // Meeting a node twice means the chain loops, and following it would go on for ever.
        if (!seen.insert(node).second) {
            Log::Error("The path {} never ends", Name());
            return {};
        }
        nodes.push_back({node->Object().Position(), node->Object().Rotation()});
    }
    if (nodes.size() < 2) {
        Log::Error("The path {} has fewer than two nodes", Name());
        return {};
    }
    return nodes;
}

void LinePath::ComputeCurves() {
    std::vector<BezierControl> leaving;
    leaving.reserve(pathNodes.size());
    for (const PathNode& node : pathNodes)
        leaving.push_back({node.position, ToEuler(node.rotation)});
    // The first and last nodes have a neighbour on one side only and keep zero tangents.
    for (std::size_t i = 1; i + 1 < leaving.size(); ++i) {
        leaving[i].posTang = smoothness * (leaving[i + 1].pos - leaving[i - 1].pos) / 4.0F;
        leaving[i].rotTang =
            smoothness * AngleTangent(leaving[i - 1].rot, leaving[i].rot, leaving[i + 1].rot);
    }

    curves.clear();
    for (std::size_t i = 1; i < leaving.size(); ++i) {
        const BezierControl& start = leaving[i - 1];
        const BezierControl& end = leaving[i];
        // Tangents are stored pointing onwards, so the end's is negated to point back into this
        // curve. The next curve leaves the node with the same tangent unnegated, which keeps the
        // path free of kinks there.
        curves.push_back(
            {start, {end.pos, NearestAngles(start.rot, end.rot), -end.posTang, -end.rotTang}});
    }
}

void LinePath::ComputeLineNodes() {
    lineNodes.clear();
    totalLength = 0;
    const auto sample = [this](const BezierCurve& curve, float t) {
        const Vec3 position = curve.SamplePosition(t);
        const float length =
            lineNodes.empty() ? 0 : glm::distance(lineNodes.back().position, position);
        lineNodes.push_back({position, curve.SampleRotation(t), length});
        totalLength += length;
    };
    if (!curves.empty())
        sample(curves.front(), 0);
    // Steps start at 1 because a curve's first point is the last of the one before. Two curves at
    // 10 samples each give 21 line nodes, counting the opening one.
    for (const BezierCurve& curve : curves)
        for (int step = 1; step <= sampleRate; ++step)
            sample(curve, static_cast<float>(step) / static_cast<float>(sampleRate));
}

} // namespace fangrove
