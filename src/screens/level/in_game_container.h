#pragma once

#include "gui/mesh_button.h"
#include "screens/level/mesh_coin_waterfall.h"

#include <vector>

namespace fangrove {

/// The objects of the level screen's mesh path. Where each stands and how large it is at rest is
/// the builder's choice: MeshHud moves and scales them from there.
class InGameContainer : public Component {
public:
    using Text = Handle<BitmapMeshText>;
    using Picture = Handle<Renderer>;

    struct SnakeIconGUI {
        Picture iconEmpty;
        Picture iconSuccess;
        Picture iconFail;
    };

    /// A text that travels to the place and size of a marker.
    struct MovingText {
        Text text;
        Handle<SceneObject> end;
    };

    /// Any part but the button itself may be missing.
    struct ButtonGUI {
        Handle<MeshButton> button;
        Text caption;
        Text price;
        Picture coin;
    };

    Handle<SceneObject> meshGUIRoot;
    Picture dangerOverlay;

    /// At least as many as the run's limit of bites.
    std::vector<Picture> bottles;
    std::vector<SnakeIconGUI> snakeIconGUI;
    Text fingerDragText;
    Text levelTitle;
    Text levelDifficulty;
    Text snakeTitle;
    Text snakeDifficulty;
    Text scoreCount;
    Text scoreSuffix;
    Text encounterPoints;
    Text encounterMultiplierOld;
    Text encounterMultiplierNew;
    Text moneyCount;
    Picture moneyCoin;
    Text moneyAdditionCount;
    MovingText chickenPaused1;
    MovingText chickenPaused2;

    MovingText shoutoutSingleText;
    MovingText shoutoutMultiText1;
    MovingText shoutoutMultiText2;

    /// Dims the world behind a box.
    Picture fadeInOverlay;
    /// Every overlay fills the same box. The lines and the mark are children of an object
    /// whose origin is the canvas's top left corner and whose units are the canvas's.
    Picture dialogueBackground;
    std::vector<Text> dialogueLines;
    /// One unit square.
    Picture dialogueMark;

    ButtonGUI outcomeContinueButton;
    ButtonGUI outcomeRetryButton;
    ButtonGUI questButtonMap;
    ButtonGUI questButtonDig;

    Handle<SceneObject> achievementRoot;
    Picture achievementWhiteFlash;
    Picture achievementRibbon;
    /// Carries the texts and the coin, out to twice the place of the limit on either side.
    Handle<SceneObject> achievementSlider;
    Handle<SceneObject> achievementSliderLimit;
    Handle<Quad2D> achievementCoin;
    Text achievementHeaderText;
    Text achievementNameText;
    Text achievementAwardText;
    Handle<MeshCoinWaterfall> coinWaterfall;
};

} // namespace fangrove
