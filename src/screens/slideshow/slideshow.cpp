/*
 * Moves one continuous picture position by touch and time, and draws the slides from it. While the
 * screen is touched, FollowTouch drags the position; the first update after release lets
 * ChooseTarget pick a whole number, and MoveToTarget glides there. Arriving one past the last
 * picture calls Skipped. The mesh path, run from Update, and the immediate path in OnGUI both take
 * their slide offsets and end fade from this position.
 */
#include "screens/slideshow/slideshow.h"

#include "game/game.h"
#include "game/rez.h"
#include "online/server_log.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/draw/screen.h"
#include "platform/scene/scene_object.h"
#include "screens/loading/black_scene.h"

namespace fangrove {
namespace {

constexpr float picturesPerSecond = 2;
constexpr Label caption{240, 286, TextAnchor::MiddleCenter, 15, 0.118F, 416};
constexpr float captionStep = 20;

} // namespace

Label Slideshow::CaptionPlace(std::size_t line, std::size_t lineCount) {
    // Lines spread evenly about the caption's middle at 286: one line stands there, two stand at
    // 276 and 296. The count must be at least 1, because the subtraction is unsigned and would
    // wrap at 0.
    const float fromMiddle = static_cast<float>(line) - static_cast<float>(lineCount - 1) / 2;
    return caption.Moved(0, fromMiddle * captionStep);
}

void Slideshow::Update() {
    MenuScreen::Update();
    // After the base update, so the meshes show the position that this frame's input has set.
    if (useMeshGUI)
        UpdateMeshGUI();
}

void Slideshow::MenuUpdate() {
    if (Game::IsTouched()) {
        FollowTouch();
        return;
    }
    // The exchange makes this run once per touch. ChooseTarget still reads TouchPosition after the
    // finger has lifted, so that must keep its last place.
    if (std::exchange(wasTouched, false))
        ChooseTarget();
    MoveToTarget();
}

float Slideshow::Drag() const {
    return (Game::TouchPosition().x - slideBeginPos.x) / Screen::Width();
}

void Slideshow::FollowTouch() {
    if (!std::exchange(wasTouched, true)) {
        slideBeginPos = Game::TouchPosition();
        touchedPicturePosition = currentPicturePosition;
        touchedTime = Time::Now();
    }
    // Reckoned from the position at touch-down, so nothing accumulates: from 2, a drag of 0.3
    // screens to the left gives 2.3.
    currentPicturePosition = touchedPicturePosition - Drag();
}

void Slideshow::ChooseTarget() {
    if (std::abs(Drag()) > touchMaxDragDistance) {
        const double touchedDuration = Time::Now() - touchedTime;
        Log::Info("touchedDuration: {}", touchedDuration);
        if (touchedDuration < swipeMaxDuration) {
            // A swipe counts from the old target, not from where the drag has brought the picture.
            // A drag to the right is positive and so pages back.
            targetPicturePosition -= std::copysign(1.0F, Drag());
        } else {
            Log::Info("currentPicturePosition: {}", currentPicturePosition);
            // A slow drag settles on the nearest picture: 2.3 returns to 2, 2.6 goes on to 3.
            targetPicturePosition = static_cast<float>(RoundToInt(currentPicturePosition));
        }
    } else {
        const bool pagesBack = Game::TouchPosition().x < leftTouchRatio * Screen::Width();
        // Taps add to the target, so a second tap before the first page has arrived moves two
        // pages in all.
        targetPicturePosition += pagesBack ? -1 : 1;
    }
    ClampPictureTarget();
}

void Slideshow::ClampPictureTarget() {
    // The upper bound is one more than the last index: with 4 pictures the target may reach 4,
    // where EndProgress is 1 and the show ends.
    targetPicturePosition =
        std::clamp(targetPicturePosition, 0.0F, static_cast<float>(numberOfPictures));
}

void Slideshow::MoveToTarget() {
    const float step = picturesPerSecond * Time::Delta();
    const float distance = targetPicturePosition - currentPicturePosition;
    // A remainder smaller than one step is closed exactly, so the position never overshoots and
    // comes to rest on the target itself. The position begins at -1 with target 0, so the first
    // picture slides in from the right.
    if (std::abs(distance) >= step) {
        currentPicturePosition += std::copysign(step, distance);
        return;
    }
    currentPicturePosition = targetPicturePosition;
    if (EndProgress() >= 1)
        Skipped();
}

float Slideshow::SlideOffset(int picture) const {
    const float leftmost = std::floor(currentPicturePosition);
    // Easing applies within each page, and neighbours stay one screen apart. At 1.25 the eased
    // part is about 0.16, so picture 1 lies at -0.16 and picture 2 at 0.84.
    const float eased = SmoothStep(0, 1, currentPicturePosition - leftmost);
    return static_cast<float>(picture) - leftmost - eased;
}

float Slideshow::EndProgress() const {
    return currentPicturePosition - static_cast<float>(numberOfPictures - 1);
}

void Slideshow::UpdateMeshGUI() {
    if (meshElements.slideOffsetReference)
        meshElements.pictureOffset = meshElements.slideOffsetReference->LocalPosition();
    // EndProgress is negative before the last picture, and the clamp keeps the background opaque
    // until then.
    ShowAtOpacity(*meshElements.background, 1 - Clamp01(EndProgress()));
    meshElements.loading->Object().SetActive(EndProgress() >= 0);
    for (int picture = 0; picture < numberOfPictures; ++picture) {
        SceneObject& slide = *meshElements.pictures.at(picture);
        slide.SetActiveWithDescendants(IsInView(picture));
        slide.SetLocalPosition(meshElements.pictureOffset * SlideOffset(picture));
    }
    ShowAtOpacity(*meshElements.fadeOverlay, FadeOpacity());
}

void Slideshow::OnGUI() {
    if (useMeshGUI)
        return;
    const float opacity = 1 - Clamp01(EndProgress());
    TryDrawFadeOverlay(1, blackTexture);
    DrawCanvasPicture(onGUIElements.backgroundTex, opacity);
    // Drawn over the background but under the slides, so the last slide uncovers it while leaving.
    if (EndProgress() >= 0)
        BlackScene::DrawLoadingStatus(onGUIElements.statusTex);
    for (int picture = 0; picture < numberOfPictures; ++picture)
        if (IsInView(picture))
            DrawSlide(picture, opacity);
    DrawBlackOverlay();
}

void Slideshow::DrawSlide(int picture, float opacity) const {
    const auto& [texture, lines] = onGUIElements.slides.at(picture);
    // Offsets count whole screens, and DrawPicture wants 480x320 units. On a screen 1280 pixels
    // wide with a scale of 2, one screen is 640 units, so a slide also crosses the side bars.
    const float shift = SlideOffset(picture) * Screen::Width() / Rez::BorderedScale();
    const Rect area{shift, 0, Rez::targetWidth, Rez::targetHeight};
    DrawPicture(area, texture, opacity);
    DrawPicture(area, onGUIElements.frameTex, opacity);
    for (std::size_t line = 0; line < lines.size(); ++line)
        DrawLabel(CaptionPlace(line, lines.size()).Moved(shift, 0),
                  Game::LocalizedText(lines[line]), opacity);
}

void StoryScreen::Skipped() {
    // This timer has run since the screen's first active update, so it tells how long the player
    // stayed.
    ServerLog::LogStorySkipped(sceneFadeInTimer);
    Game::GetInstance()->StorySkipped();
}

void IntroductionScreen::Skipped() {
    ServerLog::LogIntroSkipped(sceneFadeInTimer);
    Game::GetInstance()->IntroSkipped();
}

} // namespace fangrove
