/*
 * Builds a coin shower by hand in a headless runtime and counts the coins it keeps after each
 * click. The shower gets a template that makes a one-tile coin, and two corner markers that bound
 * its area. The test clicks twice on each of twenty fresh showers and holds the pool against the
 * number of touches so far.
 */
#include "gui/quad_2d.h"
#include "platform/scene/scene.h"
#include "screens/level/mesh_coin_waterfall.h"
#include "support/test_runtime.h"

#include <gtest/gtest.h>

namespace fangrove {
namespace {

class CoinShowerTest : public testing::Test, public TestRuntime {
protected:
    static MeshCoinWaterfall& AddDebugShower() {
        SceneObject& object = Scene::AddObject("Shower");
        auto& shower = object.Add<MeshCoinWaterfall>();
        shower.coinTemplate = []() -> Quad2D& {
            SceneObject& coin = Scene::AddObject("Coin");
            coin.Add<Renderer>();
            auto& quad = coin.Add<Quad2D>();
            quad.atlas = {.enabled = true, .atlasSize{4, 4}, .atlasTile{0, 0, 1, 1}};
            return quad;
        };
        shower.areaTopLeft = object.AddChild("End", {0, 1, 0});
        shower.areaBottomRight = object.AddChild("Start", {1, 0, 0});
        return shower;
    }

    /// The coins that the shower keeps, one for each coin of the largest shower so far.
    static std::size_t PooledCoins(const MeshCoinWaterfall& shower) {
        // The two corner markers are children too, so 3 children mean 1 coin.
        return shower.Object().Children().size() - 2;
    }
};

// The n-th touch showers from 1 to n coins, both included.
TEST_F(CoinShowerTest, TheDebugShowersTouchNumberIsItsLargestCount) {
    int reachedTheTop = 0;
    for (int trial = 0; trial < 20; ++trial) {
        MeshCoinWaterfall& shower = AddDebugShower();
        for (int touch = 1; touch <= 2; ++touch) {
            Click({100, 100});
            ASSERT_GE(PooledCoins(shower), 1);
            ASSERT_LE(PooledCoins(shower), touch);
        }
        // The second touch may also bring a single coin, so one shower need not reach 2, but one
        // in twenty must.
        reachedTheTop += PooledCoins(shower) == 2 ? 1 : 0;
        shower.Object().Destroy();
        RunFrames();
    }
    EXPECT_GT(reachedTheTop, 0);
}

} // namespace
} // namespace fangrove
