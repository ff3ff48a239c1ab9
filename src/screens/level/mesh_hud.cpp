/*
 * Applies a HudFrame to the scene objects of an InGameContainer. The constructor records every
 * object's resting transform, and Show then sets texts, colours, opacities and poses from the
 * frame. Poses are worked out from the resting transforms and not from the last frame's, so
 * movement and scaling do not build up. Parts whose opacity is zero are switched off.
 */
#include "screens/level/mesh_hud.h"

#include "game/treasure_quests.h"
#include "gui/gui_object.h"
#include "gui/virtual_screen.h"
#include "platform/scene/scene_object.h"
#include "screens/menu_drawing.h"

namespace fangrove {
namespace {

using enum TextKey;
using Line = OverlayContent::Line;

// Turns canvas units into the units in which the meshes are placed.
constexpr float canvasUnit = VirtualScreen{1}.Unit();
// The world behind a fully shown box is darkened by this much.
constexpr float dimming = 0.75F;
// Given as a TextRenderer's colour, so ShowText doubles it to 1, 0.98 and 0.88. Its alpha has no
// effect here, because the line's opacity replaces it.
constexpr Color headingColor{0.5F, 0.49F, 0.44F, 0.5F};

// Canvas units per unit of the text mesh, used by ShowLine as the object's scale.
float SizeOf(Line::Style style) {
    return style == Line::Style::Heading ? 21 : style == Line::Style::Small ? 12.5F : 16;
}

/// Whether there is anything to see. A layer that is not drawn costs nothing.
bool SetVisible(const Component& part, float opacity) {
    part.Object().SetActive(opacity > 0);
    return opacity > 0;
}

// The opacity replaces the tint's own alpha and is not multiplied by it.
void ShowTinted(Renderer& picture, Color tint, float opacity) {
    if (SetVisible(picture, opacity))
        picture.OwnMaterial().color = tint.WithAlpha(opacity);
}

// A hidden text keeps its old string, which is replaced before it is seen again.
void ShowText(BitmapMeshText& mesh, const std::string& text, float opacity) {
    if (!SetVisible(mesh, opacity))
        return;
    mesh.Text = text;
    mesh.UpdateOpacity(opacity);
}

void ShowText(BitmapMeshText& mesh, const HudFrame::FadingText& text) {
    ShowText(mesh, text.text, text.opacity);
}

/// The colour is a TextRenderer's.
void ShowText(BitmapMeshText& mesh, const std::string& text, float opacity, Color color) {
    ShowText(mesh, text, opacity);
    ShowTinted(mesh.GetRenderer(), color * 2, opacity);
}

// Halved because the coloured ShowText doubles what it is given, so that the font's own colour
// comes out.
Color PlainColor(const BitmapMeshText& mesh) {
    return mesh.Font->Color * 0.5F;
}

// Canvas y grows downwards and the scene's upwards, hence the minus. The width limit is divided by
// the size because the object's scale multiplies it again: 310 canvas units are 19.375 mesh units
// for body text at size 16.
void ShowLine(BitmapMeshText& mesh, const Line& line, float opacity) {
    const float size = SizeOf(line.style);
    mesh.Object().SetLocal({{line.at.x, -line.at.y, 0}, noRotation, Vec3(size)});
    mesh.Anchor = line.anchor;
    mesh.maxWidth = line.maxWidth / size;
    const Color color = line.style == Line::Style::Heading ? headingColor : PlainColor(mesh);
    ShowText(mesh, line.text, opacity, color);
}

// The mark's mesh is one unit square, so its scale is simply the area's width and height.
void ShowMark(Renderer& picture, const OverlayContent::Mark& mark, float opacity) {
    const Vec2 center = mark.area.Center();
    picture.Object().SetLocal(
        {{center.x, -center.y, 0}, noRotation, {mark.area.width, mark.area.height, 1}});
    picture.OwnMaterial().texture = mark.picture;
    ShowTinted(picture, mark.tint, opacity);
}

// The caption and the price matter only to buttons that have those texts. A button with a price
// text but no price passed would read 0.
void ShowButton(const InGameContainer::ButtonGUI& parts, const HudFrame::Button& look,
                const std::string& caption = {}, int price = 0) {
    parts.button->UpdatePressed(look.pressed);
    ShowAtOpacity(parts.button->Object().Get<Renderer>(), look.opacity);
    if (parts.caption)
        ShowText(*parts.caption, caption, look.opacity);
    if (parts.price)
        ShowText(*parts.price, std::to_string(price), look.opacity, PlainColor(*parts.price));
    if (parts.coin)
        ShowAtOpacity(*parts.coin, look.opacity);
}

} // namespace

// The order matters. The resting transforms are noted only after the adapters have fitted the
// objects to the screen, since every later pose starts from them. An object added under the root
// afterwards has no entry, and Pose and ShowMoving would throw for it.
MeshHud::MeshHud(InGameContainer& container) : gui(container) {
    SceneObject& root = *container.meshGUIRoot;
    for (BitmapMeshText* text : root.FindInDescendants<BitmapMeshText>())
        text->Font = Game::LocalizedFont();
    for (GUIObject* adapter : root.FindInDescendants<GUIObject>())
        adapter->EnsureAdjusted();
    for (const SceneObject* object : root.WithDescendants())
        resting.emplace(object, object->Local());
    root.SetActiveWithDescendants(false);
}

void MeshHud::Show(const HudFrame& frame) const {
    ShowAtOpacity(*gui->dangerOverlay, frame.dangerOpacity);
    ShowProgress(frame);
    ShowTitles(frame);
    ShowEncounterValue(frame);
    ShowMoney(frame);
    ShowShoutouts(frame);
    ShowBox(frame);
    ShowButtons(frame);
}

void MeshHud::ShowProgress(const HudFrame& frame) const {
    ShowText(*gui->scoreCount, frame.score, 1);
    ShowText(*gui->scoreSuffix, Game::LocalizedText(INGAME_POINTSSUFFIX), 1);

    // A dose's opacity also drives its size: at 0.5 the bottle is drawn at twice its resting
    // scale, and it settles to 1 as it becomes opaque. Bottles beyond the frame's doses get zero
    // and are hidden.
    for (std::size_t i = 0; i < gui->bottles.size(); ++i) {
        const float opacity = i < frame.doses.size() ? frame.doses[i] : 0;
        ShowAtOpacity(*gui->bottles[i], opacity);
        Pose(*gui->bottles[i], Lerp(3, 1, opacity));
    }

    using enum EncounterRecord::State;
    // The shorter list sets the limit. Icons past it are not touched and stay hidden as the
    // constructor left them.
    for (std::size_t i = 0; i < std::min(gui->snakeIconGUI.size(), frame.icons.size()); ++i) {
        const auto& [empty, success, fail] = gui->snakeIconGUI[i];
        const auto [state, arrival] = frame.icons.at(i);
        // The empty icon stays on beneath the result, which fades in over it while shrinking from
        // double size.
        ShowAtOpacity(*empty, 1);
        ShowAtOpacity(*success, state == snakeStateWon ? arrival : 0);
        ShowAtOpacity(*fail, state == snakeStateLost ? arrival : 0);
        Pose(*success, Lerp(2, 1, arrival));
        Pose(*fail, Lerp(2, 1, arrival));
    }
}

void MeshHud::ShowTitles(const HudFrame& frame) const {
    ShowText(*gui->fingerDragText, Game::LocalizedText(INGAME_PLACEFINGER),
             frame.fingerHintOpacity);
    ShowText(*gui->levelTitle, frame.levelTitle);
    ShowText(*gui->levelDifficulty, frame.difficulty, frame.levelTitle.opacity,
             frame.difficultyColor);
    ShowText(*gui->snakeTitle, frame.creatureTitle);
    ShowText(*gui->snakeDifficulty, frame.difficulty, frame.creatureTitle.opacity,
             frame.difficultyColor);
    ShowMoving(gui->chickenPaused1, frame.fleeTexts[0], frame.fleeTexts[0].rise);
    ShowMoving(gui->chickenPaused2, frame.fleeTexts[1], frame.fleeTexts[1].rise);
}

// All three texts slide in together, from one unit to the left of their resting place when slideIn
// is 0. As the multiplier changes, the old one shrinks away while the new one drops from triple
// size: halfway, their scales are 0.5 and 2.
void MeshHud::ShowEncounterValue(const HudFrame& frame) const {
    const HudFrame::EncounterValue& value = frame.encounterValue;
    const auto show = [&](BitmapMeshText& mesh, const HudFrame::FadingText& text, float scale) {
        // A box would cut the value in half, so it gives way.
        ShowText(mesh, text.text, text.opacity * (1 - frame.boxOpacity));
        Pose(mesh, scale, value.slideIn - 1);
    };
    show(*gui->encounterPoints, value.points, value.pointsScale);
    show(*gui->encounterMultiplierOld, value.oldMultiplier, 1 - value.multiplierChange);
    show(*gui->encounterMultiplierNew, value.newMultiplier, Lerp(3, 1, value.multiplierChange));
}

void MeshHud::ShowMoney(const HudFrame& frame) const {
    ShowText(*gui->moneyCount, frame.balance, 1, frame.balanceColor);
    // The shake comes in canvas units, while Pose moves the object in its parent's.
    Pose(*gui->moneyCount, 1, frame.refusalShake * canvasUnit);
    ShowAtOpacity(*gui->moneyCoin, 1);
    ShowText(*gui->moneyAdditionCount, frame.moneyAddition);
}

// Without a shoutout the progress counts as 1, which makes the opacity 0 and hides all three
// texts. Otherwise either the single text or the pair is visible, depending on whether there is a
// second line. At progress 0.25 a text is a quarter of the way to its marker and 0.75 opaque.
void MeshHud::ShowShoutouts(const HudFrame& frame) const {
    const float progress = frame.shoutoutProgress.value_or(1);
    const float opacity = 1 - progress;
    const std::string& first = frame.overlay.shoutout;
    const std::string& second = frame.overlay.secondShoutout;
    ShowMoving(gui->shoutoutSingleText, {first, second.empty() ? opacity : 0}, progress);
    ShowMoving(gui->shoutoutMultiText1, {first, second.empty() ? 0 : opacity}, progress);
    ShowMoving(gui->shoutoutMultiText2, {second, second.empty() ? 0 : opacity}, progress);
}

void MeshHud::ShowBox(const HudFrame& frame) const {
    const OverlayContent& content = frame.overlay;
    ShowAtOpacity(*gui->fadeInOverlay, dimming * frame.boxOpacity);
    gui->dialogueBackground->OwnMaterial().texture = content.picture;
    ShowAtOpacity(*gui->dialogueBackground, frame.boxOpacity);

    // The lines fill a fixed pool in order, and at() throws if it is too small. The fullest box
    // that ComposeOverlay makes for the meshes is a catch with a combo bonus and a coin count,
    // which takes 13 lines.
    std::size_t used = 0;
    for (const Line& line : content.lines)
        ShowLine(*gui->dialogueLines.at(used++), line, frame.boxOpacity);
    // Hides what an earlier, longer box left behind.
    while (used < gui->dialogueLines.size())
        SetVisible(*gui->dialogueLines[used++], 0);

    if (content.mark)
        ShowMark(*gui->dialogueMark, *content.mark, frame.boxOpacity);
    else
        SetVisible(*gui->dialogueMark, 0);
}

void MeshHud::ShowButtons(const HudFrame& frame) const {
    ShowButton(gui->outcomeContinueButton, frame.continueButton,
               Game::LocalizedText(OVERLAY_CONTINUEBUTTON));
    // Once a box button has been chosen, the retry goes at once while the box fades.
    HudFrame::Button retry = frame.retryButton;
    if (!retry.enabled)
        retry.opacity = 0;
    ShowButton(gui->outcomeRetryButton, retry, Game::LocalizedText(OVERLAY_RETRYBUTTON),
               Game::GetUndoPrice());
    ShowButton(gui->questButtonMap, frame.mapButton);
    ShowButton(gui->questButtonDig, frame.digButton, {}, TreasureQuests::DigPrice);
}

// Starts from a copy of the resting transform, so calling it again with the same values changes
// nothing. The part must have been under the GUI root at construction.
void MeshHud::Pose(const Component& part, float scale, float sideways) const {
    Transform pose = resting.at(&part.Object());
    pose.position.x += sideways;
    pose.scale *= scale;
    part.Object().SetLocal(pose);
}

// The start is the noted resting transform, but the end is read from the marker on each call. Both
// are local, so the text and its marker need parents that share the same space.
void MeshHud::ShowMoving(const InGameContainer::MovingText& moving,
                         const HudFrame::FadingText& text, float progress) const {
    ShowText(*moving.text, text);
    const Transform& start = resting.at(&moving.text->Object());
    const Transform& end = moving.end->Local();
    moving.text->Object().SetLocal({Lerp(start.position, end.position, progress), noRotation,
                                    Lerp(start.scale, end.scale, progress)});
}

} // namespace fangrove
