/*
 * Builds the level's HUD from meshes and notes the parts that change during play in an
 * InGameContainer. AddMeshHud adds the container, puts a MeshHud object under the same owner and
 * runs a Builder once over both. Most parts hang on anchors from AddHudAnchor, which fit them to
 * the shape of the screen, while parts that cover the whole screen are sized by WholeScreen
 * instead. Places are given in canvas coordinates, with y running down from 0 to 320, and the
 * depths alone decide what covers what.
 */
#include "scenes/mesh_hud_builder.h"

#include "game/rez.h"
#include "platform/assets/assets.h"
#include "platform/scene/scene.h"
#include "screens/level/in_game_container.h"
#include "screens/level/level_layout.h"
#include "screens/level/overlay_content.h"

namespace fangrove {
namespace {

using enum GUIObject::HorizontalAlignment;
using enum TextAnchor;
using namespace LevelLayout;

/// The layers, from back to front. The loading picture lies in front of them all.
namespace Depth {
constexpr float danger = 10;
constexpr float fight = 9;
constexpr float questButton = 8.5F;
// Dims the danger overlay, the fight texts and the quest buttons behind it, but leaves the status,
// the results and the box bright.
constexpr float dimming = 8;
constexpr float status = 7;
// Just in front of the status, so that a result covers the empty icon in the same place.
constexpr float result = 6.8F;
constexpr float box = 6;
constexpr float boxItem = 5.5F;
constexpr float boxButton = 5;
constexpr float shoutout = 4;
constexpr float coinShower = 3.6F;
constexpr float flash = 3.4F;
constexpr float ribbon = 3.2F;
constexpr float ribbonItem = 3;
/// Of a caption or coin from its button.
constexpr float onButton = -0.25F;
} // namespace Depth

constexpr Color ivory{1, 0.98F, 0.88F};
constexpr Color brass = Color::FromBytes(205, 160, 70);

/// The whole screen, which is wider or narrower than the canvas.
Rect WholeScreen() {
    // The height stays that of the canvas and the width follows the device: at a ratio of 1.5 the
    // screen is one and a half times as wide as it is high.
    return Rect::Centered(Canvas::whole.Center(),
                          Vec2(Rez::DeviceRatio(), 1) * VirtualScreen::height);
}

Rect Square(Vec2 center, float side) {
    return Rect::Centered(center, Vec2(side));
}

/// The screen without its middle.
MeshPtr VignetteMesh() {
    // Eight points around the edge, a step of 45 degrees apart. Even indices lie on the axes and
    // odd ones on the diagonals, which the choice of the clear share below relies on.
    const std::array<Vec2, 8> rim{
        {{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}}};

    MeshData data;
    MeshData::Indices& indices = data.subMeshes.emplace_back();
    for (std::uint32_t i = 0; i < rim.size(); ++i) {
        const float clear = i % 2 == 0 ? vignetteClearOnAxes : vignetteClearOnDiagonals;
        // Each rim point is followed by its inner point, the same direction shortened by the clear
        // share. Point i thus has its outer vertex at 2 * i and its inner one at 2 * i + 1.
        for (const Vec2 point : {rim.at(i), rim.at(i) * clear}) {
            data.positions.emplace_back(point.x * Rez::DeviceRatio(), point.y, 0);
            // Taken before the stretch to the device's ratio, so -1 to 1 becomes 0 to 1 and the
            // picture spans the screen at any ratio.
            data.uvs.push_back(point / 2.0F + 0.5F);
        }
        const std::uint32_t at = 2 * i;
        // Closes the ring: for the last point, i = 7, at is 14 and next is 16 % 16 = 0.
        const std::uint32_t next = (at + 2) % (2 * rim.size());
        // Two triangles fill the strip between this pair of vertices and the next, which makes 48
        // indices for the whole ring.
        indices.insert(indices.end(), {at, next, next + 1, at, next + 1, at + 1});
    }
    return Mesh::Create(std::move(data));
}

/// Through a single coat of the ribbon, the overlay's lines would show among its own.
MeshPtr WithSecondCoat(const Mesh& mesh) {
    MeshData data = mesh.Data();
    // Read from the source mesh and not from the copy, since a vector must not be given a range of
    // its own elements to insert.
    const MeshData::Indices& coat = mesh.Data().subMeshes.front();
    // The same triangles are then drawn twice. With a coat that is half opaque, a quarter of what
    // lies behind would show instead of a half.
    data.subMeshes.front().insert(data.subMeshes.front().end(), coat.begin(), coat.end());
    return Mesh::Create(std::move(data));
}

// Makes a new coin at each call, outside the HUD's own objects. The coin shower receives the
// function itself as its template.
Quad2D& MakeCoin() {
    SceneObject& coin = Scene::AddObject("Coin");
    coin.Add<Renderer>(
        Material::Create(Shader::Sprite, Assets::LoadTexture("interface/coin_sheet")));
    auto& quad = coin.Add<Quad2D>();
    quad.width = quad.height = 100;
    quad.offset = Vec2(0.5F);
    quad.SetAtlas({0, 0, 1, 1}, {4, 4});
    return quad;
}

/// Where a text is and how large, at one end of its travel.
struct Station {
    float y;
    float size;
};

// Lives for a single build. It holds references to the container and the root, so both must
// outlast it.
class Builder {
public:
    Builder(InGameContainer& gui, SceneObject& root) : gui(gui), root(root) {}

    void Build(const InGameOnGUIElements& pictures);

private:
    void AddSerumAndIcons();
    void AddScoreAndMoney();
    void AddFightTexts();
    void AddShoutouts();
    void AddBox();
    void AddBoxButtons();
    void AddQuestButtons();
    void AddAnnouncement();
    void AddCoinShower();

    InGameContainer::MovingText AddMovingText(Station start, Station end, float depth,
                                              std::optional<Color> color = {});
    static BitmapMeshText& AddText(SceneObject& parent, Vec2 point, float depth,
                                   const TextStyle& style) {
        return hudCanvas.AddText(parent, {}, point, depth, style);
    }
    MeshButton& AddButton(SceneObject& anchor, std::string_view picture, Rect area, float depth);
    /// A price with a coin after it, centred on a point.
    static void AddPrice(InGameContainer::ButtonGUI& parts, Vec2 center, float size);

    InGameContainer& gui;
    SceneObject& root;
    // Initialised from root, so it has to be declared after it. Creating a Builder therefore
    // already adds this anchor to the scene.
    SceneObject& middle = AddHudAnchor(root, "Middle", Canvas::whole.Center());
};

void Builder::Build(const InGameOnGUIElements& pictures) {
    gui.meshGUIRoot = root;
    // The vignette's mesh already follows the device's ratio, so it hangs on the root without an
    // anchor. Its texture and tint are the only things taken from the GUI pictures; the other
    // parts load theirs by name.
    gui.dangerOverlay = root.AddChild("Danger", {0, 0, Depth::danger})
                            .Add<Renderer>(Material::Create(Shader::Sprite, pictures.dangerTex,
                                                            pictures.dangerOverlayTint),
                                           VignetteMesh());
    AddSerumAndIcons();
    AddScoreAndMoney();
    AddFightTexts();
    AddShoutouts();
    AddBox();
    AddBoxButtons();
    AddQuestButtons();
    AddAnnouncement();
    AddCoinShower();
}

/// Both stand in the back button's column.
void Builder::AddSerumAndIcons() {
    const float column = backButton.Center().x;
    SceneObject& serum = AddHudAnchor(root, "Serum", {backButton.x, 320}, Relative);
    for (int i = 0; i < Game::BitesLimit; ++i) {
        // The first bottle is centred in the column and the others follow sideways. Subtracting
        // half the height puts their lower edges at 316, whatever the height of a bottle.
        const Vec2 center(column + bottleSpacing * static_cast<float>(i), 316 - bottleHeight / 2);
        gui.bottles.emplace_back(hudCanvas.AddPicture(
            serum, "interface/serum", Rect::Centered(center, {bottleWidth, bottleHeight}),
            Depth::status));
    }

    constexpr float size = 28;
    constexpr float spacing = 31;
    SceneObject& icons = AddHudAnchor(root, "Encounters", {backButton.x, 160}, Relative);
    for (int i = 0; i < Game::EncountersLimit; ++i) {
        // Spreads the icons evenly about the middle of the screen's height. With three encounters
        // the steps are -1, 0 and 1, so the icons are at 129, 160 and 191.
        const float fromMiddle = static_cast<float>(i) - (Game::EncountersLimit - 1) / 2.0F;
        const Rect area = Square({column, 160 + spacing * fromMiddle}, size);
        // All three pictures of an encounter share one area, and both results lie in front of the
        // empty icon.
        gui.snakeIconGUI.push_back(
            {hudCanvas.AddPicture(icons, "interface/encounter_empty", area, Depth::status),
             hudCanvas.AddPicture(icons, "interface/encounter_success", area, Depth::result),
             hudCanvas.AddPicture(icons, "interface/encounter_fail", area, Depth::result)});
    }
}

void Builder::AddScoreAndMoney() {
    SceneObject& score = AddHudAnchor(root, "Score", {480, 0}, Right);
    // The number ends at 449 and grows to the left, while the suffix starts at 452, so the gap of
    // 3 stays the same for any number of digits.
    gui.scoreCount = AddText(score, {449, 16}, Depth::status, {25, MiddleRight, scoreWidth});
    gui.scoreSuffix = AddText(score, {452, 19.5F}, Depth::status, {14, MiddleLeft, 22});

    SceneObject& money = AddHudAnchor(root, "Money", {480, 320}, Right);
    // Ends at 448. The coin is 24 wide around 463 and starts at 451, which leaves a gap of 3 here
    // too.
    gui.moneyCount = AddText(money, {448, 302}, Depth::status, {24, MiddleRight, balanceWidth - 4});
    gui.moneyCoin =
        hudCanvas.AddPicture(money, "interface/coin", Square({463, 302}, 24), Depth::status);

    // Its coin is drawn in the GUI pass.
    SceneObject& addition = AddHudAnchor(root, "MoneyAddition", {480, 160}, Right);
    gui.moneyAdditionCount = AddText(addition, {460, 152.5F}, Depth::status, {19, MiddleRight, 42});
}

void Builder::AddFightTexts() {
    SceneObject& top = AddHudAnchor(root, "Titles", {240, 0});
    const TextStyle title{25, MiddleCenter, titleWidth};
    // The level's and the snake's titles share one place, as do their difficulties and the old and
    // new multiplier below. They are separate texts so that one can give way to the other.
    gui.levelTitle = AddText(top, {240, 20}, Depth::fight, title);
    gui.snakeTitle = AddText(top, {240, 20}, Depth::fight, title);
    gui.levelDifficulty = AddText(top, {240, 43}, Depth::fight, {17});
    gui.snakeDifficulty = AddText(top, {240, 43}, Depth::fight, {17});
    gui.fingerDragText = AddText(middle, {240, 78}, Depth::fight, {20, MiddleCenter, 360, ivory});

    SceneObject& value = AddHudAnchor(root, "EncounterValue", {0, 0}, Left);
    gui.encounterMultiplierOld = AddText(value, {88, 18}, Depth::fight, {20});
    gui.encounterMultiplierNew = AddText(value, {88, 18}, Depth::fight, {20});
    gui.encounterPoints = AddText(value, {88, 46}, Depth::fight, {42, MiddleCenter, 92, ivory});

    // Start and end have the same size here, so these texts only rise, from 108 to 28 and from 108
    // to 28 again for the second.
    gui.chickenPaused1 = AddMovingText({108, 22}, {28, 22}, Depth::fight, ivory);
    gui.chickenPaused2 = AddMovingText({108, 19}, {28, 19}, Depth::fight);
}

void Builder::AddShoutouts() {
    gui.shoutoutSingleText = AddMovingText({116, 38}, {84, 58}, Depth::shoutout, ivory);
    // The two lines part as they grow: the first rises from 112 to 84, while the second, smaller
    // one rises only from 145 to 134.
    gui.shoutoutMultiText1 = AddMovingText({112, 38}, {84, 58}, Depth::shoutout, ivory);
    gui.shoutoutMultiText2 = AddMovingText({145, 25}, {134, 38}, Depth::shoutout);
}

InGameContainer::MovingText Builder::AddMovingText(Station start, Station end, float depth,
                                                   std::optional<Color> color) {
    // The limit is in proportion to the size, so a text that grows to its end size arrives at
    // exactly shoutoutWidth. Starting at 38 and ending at 58, it begins with about 0.66 of that
    // width.
    const float width = shoutoutWidth * start.size / end.size;
    BitmapMeshText& text =
        AddText(middle, {240, start.y}, depth, {start.size, MiddleCenter, width, color});
    // Draws nothing: it records the end of the travel, with the place as its position and the text
    // size, in scene units, as its scale.
    SceneObject& marker = hudCanvas.AddNode(middle, "End", {240, end.y}, depth);
    marker.SetLocalScale(Vec3(end.size * hudCanvas.Unit()));
    return {text, marker};
}

void Builder::AddBox() {
    gui.fadeInOverlay = hudCanvas.AddFill(root, Color::Black(), WholeScreen(), Depth::dimming);
    gui.dialogueBackground = hudCanvas.AddFill(middle, Color::White(), box, Depth::box);

    SceneObject& items = hudCanvas.AddNode(middle, "Dialogue", {0, 0}, Depth::boxItem);
    // The lines are made in advance, without place or style, up to the most that an overlay can
    // hold. Their layout depends on the content shown.
    for (int i = 0; i < OverlayContent::maxLines; ++i)
        gui.dialogueLines.emplace_back(AddText(items, {0, 0}, Depth::boxItem, {}));
    // The side of 1 / Unit canvas units makes a square of one scene unit, which the scale of its
    // parent then brings to one canvas unit. A scale set on the mark is therefore its size on the
    // canvas.
    gui.dialogueMark = hudCanvas.AddFill(items, Color::White(),
                                         Square({0, 0}, 1 / hudCanvas.Unit()), Depth::boxItem);
    // Lets the lines and the mark be placed in canvas units. The depth keeps a scale of 1, so the
    // order of the layers is not squeezed.
    items.SetLocalScale({hudCanvas.Unit(), hudCanvas.Unit(), 1});
}

void Builder::AddBoxButtons() {
    constexpr float captionDepth = Depth::boxButton + Depth::onButton;
    InGameContainer::ButtonGUI& onward = gui.outcomeContinueButton;
    onward.button =
        AddButton(middle, "interface/button_continue", continueButton, Depth::boxButton);
    onward.caption = AddText(onward.button->Object(), continueButton.Center(), captionDepth,
                             {17, MiddleCenter, captionWidth});

    InGameContainer::ButtonGUI& retry = gui.outcomeRetryButton;
    retry.button = AddButton(middle, "interface/button_retry", retryButton, Depth::boxButton);
    // Moved up by 6.5 to make room for the price, which is 7 below the centre. The continue button
    // has no price, so its caption stays in the middle.
    retry.caption = AddText(retry.button->Object(), retryButton.Center() - Vec2(0, 6.5F),
                            captionDepth, {14, MiddleCenter, captionWidth});
    AddPrice(retry, retryButton.Center() + Vec2(0, 7), 13);
}

void Builder::AddQuestButtons() {
    const auto add = [this](std::string_view picture, Rect area) -> MeshButton& {
        // Each quest button has an anchor at its own corner, so the two adapt to the screen
        // independently.
        SceneObject& anchor = AddHudAnchor(root, "QuestButton", {area.x, area.y}, Relative);
        return AddButton(anchor, picture, area, Depth::questButton);
    };
    gui.questButtonMap.button = add("interface/button_map", mapButton);
    gui.questButtonDig.button = add("interface/button_dig", digButton);
    // The button has to be set already, because AddPrice hangs the price and the coin on it and
    // takes their depth from it.
    AddPrice(gui.questButtonDig, digButton.Center(), 16);
}

MeshButton& Builder::AddButton(SceneObject& anchor, std::string_view picture, Rect area,
                               float depth) {
    // A button lays itself out from the origin, so it is built under the root and joins the anchor
    // only afterwards.
    MeshButton& button = hudCanvas.AddButton(root, picture, area, depth);
    button.Object().SetParent(&anchor);
    return button;
}

void Builder::AddPrice(InGameContainer::ButtonGUI& parts, Vec2 center, float size) {
    SceneObject& button = parts.button->Object();
    const float depth = parts.button->depth + Depth::onButton;
    // The number ends 1 to the right of the point and grows to the left; the coin starts 3 to the
    // right. For a size of 16 the coin's centre is 11 to the right, which leaves a gap of 2
    // whatever the size.
    parts.price = AddText(button, center + Vec2(1, 0), depth, {size, MiddleRight});
    parts.coin = hudCanvas.AddPicture(button, "interface/coin",
                                      Square(center + Vec2(3 + size / 2, 0), size), depth);
}

void Builder::AddAnnouncement() {
    SceneObject& announcement = root.AddChild("Achievement");
    gui.achievementRoot = announcement;
    gui.achievementWhiteFlash =
        hudCanvas.AddFill(announcement, Color::White(), WholeScreen(), Depth::flash);

    // The flash above hangs outside the band because it already has the size of the screen, while
    // the band is fitted by its anchor.
    SceneObject& band = AddHudAnchor(announcement, "Band", Canvas::whole.Center());
    const Vec2 center = achievementRibbon.Center();
    // On a screen narrower than the canvas the ribbon keeps the full width of the canvas.
    const float width = std::max(WholeScreen().width, VirtualScreen::width);
    gui.achievementRibbon =
        hudCanvas.AddFill(band, Color::Black(),
                          Rect::Centered(center, {width, achievementRibbon.height}), Depth::ribbon);

    gui.achievementRibbon->mesh = WithSecondCoat(*gui.achievementRibbon->mesh);

    // Carries the two brass lines, the texts and the coin, so they can slide together while the
    // ribbon stays in place.
    SceneObject& slider = band.AddChild("Slider");
    for (const float y : {achievementRibbon.y, achievementRibbon.YMax()})
        hudCanvas.AddFill(slider, brass, Rect::Centered({center.x, y}, {width, 1.5F}),
                          Depth::ribbonItem);
    gui.achievementSlider = slider;
    // Marks half the ribbon's width to the right of the band's middle. AddChild takes scene units,
    // hence the conversion.
    gui.achievementSliderLimit = band.AddChild("Limit", {width / 2 * hudCanvas.Unit(), 0, 0});
    gui.achievementHeaderText = AddText(slider, center - Vec2(0, 30), Depth::ribbonItem, {16});
    gui.achievementNameText =
        AddText(slider, center - Vec2(0, 2), Depth::ribbonItem, {26, MiddleCenter, 440, ivory});
    // Ends 6 to the right of the centre. The coin is 20 wide around 19 and starts at 9, so a gap
    // of 3 stays for an award of any length.
    gui.achievementAwardText =
        AddText(slider, center + Vec2(6, 28), Depth::ribbonItem, {20, MiddleRight});

    Renderer& coin = hudCanvas.AddPicture(slider, "interface/coin_sheet",
                                          Square(center + Vec2(19, 28), 20), Depth::ribbonItem);
    gui.achievementCoin = coin.Object().Get<Quad2D>();
    // The sheet is divided into 4 by 4 cells before the mesh is set.
    gui.achievementCoin->SetSheet(4, 4, 18);
    gui.achievementCoin->SetMesh();
}

void Builder::AddCoinShower() {
    constexpr float coinSize = 32;
    const Rect screen = WholeScreen();
    auto& shower = root.AddChild("CoinShower", {0, 0, Depth::coinShower}).Add<MeshCoinWaterfall>();
    shower.debug = false;
    shower.size = coinSize * hudCanvas.Unit();
    shower.coinTemplate = MakeCoin;
    shower.SetFallDurationRange(0.75F, 1.5F);
    shower.SetSpawnDuration(2.5F);
    // The corners are upside down, since that is what makes the coins fall.
    shower.areaTopLeft = hudCanvas.AddNode(root, "ShowerEnd", {screen.x, 320 + coinSize / 2});
    shower.areaBottomRight = hudCanvas.AddNode(root, "ShowerStart", {screen.XMax(), -coinSize / 2});
    gui.coinWaterfall = shower;
}

} // namespace

// The node stands at a canvas point, and its GUIObject fits it to the screen against the target
// ratio. Children are still given in whole canvas coordinates, not relative to the anchor.
SceneObject& AddHudAnchor(SceneObject& parent, std::string name, Vec2 point,
                          GUIObject::HorizontalAlignment alignment) {
    SceneObject& anchor = hudCanvas.AddNode(parent, std::move(name), point);
    auto& adapter = anchor.Add<GUIObject>();
    adapter.alignHorizontal = alignment;
    adapter.scaleMode = GUIObject::ScaleMode::ScaleAndFit;
    adapter.targetAspectRatio = Rez::targetRatio;
    return anchor;
}

InGameContainer& AddMeshHud(SceneObject& object, const InGameOnGUIElements& pictures) {
    auto& gui = object.Add<InGameContainer>();
    // The Builder is a temporary and is gone after this statement; what play needs later has to be
    // in the container.
    Builder(gui, object.AddChild("MeshHud")).Build(pictures);
    return gui;
}

} // namespace fangrove
