#pragma once

#include "screens/loading/loading_card.h"

#include <string>
#include <vector>

namespace fangrove {

/// Fades a continent's card in, so that it is on the screen while the continent loads.
class LoadingScene : public Component {
public:
    std::string sceneToLoad = "Africa";
    float duration = 0.25F;
    int framePause = 10;
    /// In the mesh path the card is made of the scene's own objects.
    bool useMeshGUI = true;
    LoadingCard card;
    TexturePtr statusTexture;
    /// Read while the card is up, so that the scene to load opens sooner.
    std::vector<std::string> modelsAhead;

private:
    void Start() override;
    void Update() override;
    void OnGUI() override;

    float timer = -infinity;
    TexturePtr blackTexture = MenuScreen::CreateBlackTexture();
};

} // namespace fangrove
