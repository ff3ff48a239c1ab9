/*
 * Advances a share of the current path each frame and puts the object at that place. On arrival it
 * enables the path's creature and waits until ContinuePath moves on to the next path. The share
 * restarts at 0 for each path.
 */
#include "gameplay/paths/line_path_walker.h"

#include "gameplay/creatures/creature.h"
#include "platform/core/time.h"

namespace fangrove {

void LinePathWalker::ContinuePath() {
    // Asked before the index moves on, since HasMorePaths looks one ahead. After the last path,
    // waiting keeps Update from using an index past the end.
    waiting = !HasMorePaths();
    pathTime = 0;
    pathAlpha = 0;
    ++pathIndex;
}

void LinePathWalker::Update() {
    if (waiting)
        return;
    const LineSnakePath& path = *paths[pathIndex];
    // A path that could not be computed has said so, and leads nowhere.
    waiting = path.GetCurves().empty();
    if (waiting)
        return;
    // At speed 2, a path 10 units long gains 0.2 a second and takes 5 seconds.
    pathAlpha += path.speed / path.GetTotalLength() * Time::Delta();
    pathTime += Time::Delta();
    if (walkMode == Mode::Curve ? FollowCurves(path.GetCurves()) : FollowLine(path.GetLineNodes()))
        return;

    waiting = true;
    Log::Info("Destination reached({}): {}", pathTime, path.snake->Name());
    path.snake->SetEnabled(true);
}

bool LinePathWalker::FollowCurves(const std::vector<BezierCurve>& curves) const {
    // Every curve gets an equal share of the walk, whatever its length: with 4 curves, 0.6 gives
    // 2.4, which is curve 2 at 0.4.
    const float progress = pathAlpha * static_cast<float>(curves.size());
    const int index = FloorToInt(progress);
    const bool goesOn = index >= 0 && index < std::ssize(curves);
    // Past the end, the last curve at 1 puts the object exactly on the final node. Update has
    // already ruled out an empty list.
    const BezierCurve& curve = goesOn ? curves[index] : curves.back();
    const float t = goesOn ? progress - static_cast<float>(index) : 1;
    Place(curve.SamplePosition(t), curve.SampleRotation(t));
    return goesOn;
}

bool LinePathWalker::FollowLine(const std::vector<LinePath::LineNode>& nodes) const {
    const float progress = pathAlpha * static_cast<float>(nodes.size() + 1);
    const int index = FloorToInt(progress);
    if (index < 0 || index >= std::ssize(nodes) - 1) {
        Place(nodes.back().position, nodes.back().rotation);
        return false;
    }
    const LinePath::LineNode& from = nodes[index];
    const LinePath::LineNode& to = nodes[index + 1];
    const float t = progress - static_cast<float>(index);
    Place(Lerp(from.position, to.position, t), Slerp(from.rotation, to.rotation, t));
    return true;
}

void LinePathWalker::Place(Vec3 position, Quat rotation) const {
    Object().SetPosition(position);
    Object().SetRotation(rotation);
}

} // namespace fangrove
