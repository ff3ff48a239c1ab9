/*
 * Shows a shower of coins by matching pooled quads to the coins that FallingCoins reports in
 * flight at a given time. Initialize has to run before UpdateGUI, which then works from the time
 * alone and places, scales and turns each visible quad afresh.
 */
#include "screens/level/mesh_coin_waterfall.h"

#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/scene/scene.h"

namespace fangrove {
namespace {

// In a 4 by 4 atlas, half a turn is frame 8, which lies in column 0 of row 4 - 2 = 2. Frame 0
// gives row 4, which wraps to 0.
void ShowTurn(Quad2D& quad, float turns) {
    const int columns = RoundToInt(quad.atlas.atlasSize.x);
    const int rows = RoundToInt(quad.atlas.atlasSize.y);
    const int frames = columns * rows;
    const int frame = Repeat(FloorToInt(turns * static_cast<float>(frames)), frames);
    // Textures do not repeat, so the row above the top one is taken from the bottom.
    const Vec2 tile(frame % columns, Repeat(rows - frame / columns, rows));
    quad.SetAtlas({tile.x, tile.y, 1, 1});
    quad.SetMesh();
}

} // namespace

// The pool only grows: a smaller shower later leaves the surplus quads in place, and UpdateGUI
// keeps them hidden.
void MeshCoinWaterfall::Initialize(int coinNumber) {
    while (std::ssize(coinInstances) < coinNumber) {
        Quad2D& coin = Scene::Instantiate(coinTemplate);
        coin.Object().SetParent(&Object());
        coin.Object().SetActive(false);
        coinInstances.emplace_back(coin);
    }
    FallingCoins::Initialize(coinNumber);
}

void MeshCoinWaterfall::UpdateGUI(float time) {
    const Vec3 topLeft = areaTopLeft->Position();
    const Vec3 bottomRight = areaBottomRight->Position();
    const std::vector<InFlight> inFlight = At(time);
    for (std::size_t i = 0; i < coinInstances.size(); ++i) {
        SceneObject& object = coinInstances[i]->Object();
        object.SetActive(i < inFlight.size());
        if (!object.IsActive())
            continue;

        const InFlight& coin = inFlight[i];
        ShowTurn(*coinInstances[i], coin.turns);
        object.SetPosition({Lerp(topLeft.x, bottomRight.x, coin.x),
                            Lerp(bottomRight.y, topLeft.y, coin.progress), Object().Position().z});
        object.SetLocalScale({coin.scale * size, coin.scale * size, 1});
    }
}

void MeshCoinWaterfall::Update() {
    if (!debug)
        return;
    debugTimer += Time::Delta();
    if (Input::AnyWentDown()) {
        debugTimer = 0;
        ++debugMaxCoins;
        Initialize(Random::Range(1, debugMaxCoins + 1));
    }
    UpdateGUI(debugTimer);
}

} // namespace fangrove
