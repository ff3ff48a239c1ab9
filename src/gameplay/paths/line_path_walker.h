#pragma once

#include "gameplay/paths/line_path.h"
#include "gameplay/player_control.h"

namespace fangrove {

/// Carries its object along one line path after another, and enables the creature at each end.
class LinePathWalker : public PlayerControl::Walker {
public:
    enum class Mode { Curve, Line };

    Mode walkMode = Mode::Curve;
    std::vector<Handle<LineSnakePath>> paths;

    bool HasMorePaths() const override { return pathIndex + 1 < std::ssize(paths); }
    void ContinuePath() override;

private:
    void Start() override { ContinuePath(); }
    void Update() override;
    /// Both say whether the path goes on from where they put the object.
    bool FollowCurves(const std::vector<BezierCurve>& curves) const;
    bool FollowLine(const std::vector<LinePath::LineNode>& nodes) const;
    void Place(Vec3 position, Quat rotation) const;

    int pathIndex = -1;
    /// The share of the path walked, and the seconds that took.
    float pathAlpha = 0;
    float pathTime = 0;
    bool waiting = false;
};

} // namespace fangrove
