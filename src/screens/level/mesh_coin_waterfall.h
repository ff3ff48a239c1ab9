#pragma once

#include "gui/quad_2d.h"
#include "screens/level/falling_coins.h"

namespace fangrove {

/// A shower of coins made of pooled quads, each of which steps through the tiles of its atlas.
class MeshCoinWaterfall : public Component, private FallingCoins {
public:
    using FallingCoins::SetFallDurationRange;
    using FallingCoins::SetSpawnDuration;

    /// The largest coin's scale.
    float size = 1;
    Template<Quad2D> coinTemplate;
    /// A coin travels from the height of `areaBottomRight` to that of `areaTopLeft`.
    Handle<SceneObject> areaTopLeft;
    Handle<SceneObject> areaBottomRight;
    /// Runs by itself, with a new shower at every touch.
    bool debug = true;

    void Initialize(int coinNumber);
    /// Shows the coins that are in the air at a time after the start.
    void UpdateGUI(float time);

private:
    void Update() override;

    std::vector<Handle<Quad2D>> coinInstances;
    float debugTimer = 0;
    int debugMaxCoins = 0;
};

} // namespace fangrove
