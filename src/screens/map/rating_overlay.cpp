/*
 * Works out the stars that a high score earns, and plays a show for a level whose earned rating is
 * above the one last displayed. CheckImprovements picks one such level and restarts displayTimer;
 * UpdateAnimation advances the timer, saves the rating when the show is over and looks for the
 * next level. Opacity and growth are computed from that timer and the two ratings, so both drawing
 * paths follow one schedule. When nothing is left to show, the component disables itself.
 */
#include "screens/map/rating_overlay.h"

#include "game/game.h"
#include "game/persistent.h"
#include "platform/core/log.h"
#include "platform/core/text.h"
#include "platform/core/time.h"
#include "platform/scene/scene_object.h"
#include "screens/map/level_selector.h"

namespace fangrove {
namespace {

// An improvement's schedule, in seconds.
constexpr float firstDelay = 0.25F;
constexpr float startDelay = 0.5F;
constexpr float fadeInDuration = 0.75F;
// The old stars stand alone for a second after the fade-in. From 2 to 4 stars, growth then runs
// from 1.75 to 2.25 seconds, the hold lasts until 3.75 and the fade-out until 4.5.
constexpr float growStart = fadeInDuration + 1;
constexpr float secondsPerStar = 0.25F;
constexpr float holdDuration = 1.5F;
/// The new stars fly to the level's badge at the end of the hold.
constexpr float collectDuration = 0.5F;
constexpr float fadeOutDuration = 0.75F;

constexpr float dimming = 0.5F;
constexpr int starsPerRow = Levels::maxStars;
constexpr float placeSize = 42;
constexpr float firstColumnX = 240 - 2 * placeSize;

constexpr RatingLayout continentLayout{
    .panel = {132, 107.25F, 216, 105.5F},
    .header = {240, 128, TextAnchor::MiddleCenter, 17, 0.14F, 186},
    .firstRowY = 168,
    .places = Levels::maxStars,
};
constexpr RatingLayout worldTourLayout{
    .panel = {116.75F, 45.5F, 246.5F, 229},
    .header = {240, 68, TextAnchor::MiddleCenter, 17, 0.14F, 214},
    .firstRowY = 112,
    .places = Levels::maxWorldTourRating,
};

bool IsWorldTour(int levelId) {
    return levelId == Levels::levelIdMultilane;
}

/// The GUI pass writes the header at its own scale: the longest rank keeps well inside the panel.
/// The mesh header keeps its width.
Label ImmediateHeader(const RatingLayout& layout) {
    return layout.header.FittedTo(infinity);
}

/// Half a star is added, so that the last one needs no perfect score.
int StarsFor(float share, int maxStars) {
    // The share must lie between 0 and 1, so the callers clamp it. Out of 5 stars, a share of 0.91
    // gives 5.005 and thus all five, and 1 gives 5.5, still five; 1.1 would give a sixth.
    return FloorToInt((static_cast<float>(maxStars) + 0.5F) * share);
}

} // namespace

Rect RatingLayout::Place(int index) const {
    // Integer division gives the row: on the World Tour, index 7 is column 2 of row 1, centred at
    // (240, 154).
    const Vec2 cell(index % starsPerRow, index / starsPerRow);
    return Rect::Centered(Vec2(firstColumnX, firstRowY) + cell * placeSize, Vec2(placeSize));
}

const RatingLayout& RatingLayout::Of(int levelId) {
    return IsWorldTour(levelId) ? worldTourLayout : continentLayout;
}

const TexturePtr& RatingOverlay::Pictures::Background(int levelId) const {
    return IsWorldTour(levelId) ? worldTourBackground : continentBackground;
}

const TexturePtr& RatingOverlay::Pictures::EmptyPlace(int levelId) const {
    return IsWorldTour(levelId) ? badgeHidden : starHidden;
}

std::vector<TexturePtr> RatingOverlay::Pictures::Earned(int levelId, int index) const {
    if (!IsWorldTour(levelId))
        return {starRevealed};
    // A row stands for one badge and its columns for the stars on it: index 7 shows badge 1 with
    // star picture 2. The badge comes first because the pictures are drawn in this order.
    return {ratings.worldTourBadges.at(index / starsPerRow), ratings.stars.at(index % starsPerRow)};
}

int RatingOverlay::ComputeRating(int levelId) {
    return IsWorldTour(levelId) ? ComputeRatingWorldTour() : ComputeRatingContinent(levelId);
}

int RatingOverlay::ComputeRatingContinent(int levelId) {
    return StarsFor(Clamp01(LevelScoreRatio(levelId)), Levels::maxStars);
}

int RatingOverlay::ComputeRatingWorldTour() {
    // The root makes the first titles come quickly.
    const float ratio = Clamp01(LevelScoreRatio(Levels::levelIdMultilane));
    // A quarter of the maximum score gives 20.5 * 0.5 = 10.25, so a rating of 10, where the plain
    // ratio would give 5.
    return StarsFor(std::sqrt(ratio), Levels::maxWorldTourRating);
}

float RatingOverlay::LevelScoreRatio(int levelId) {
    return static_cast<float>(Persistent::GetHighscore(levelId)) /
           static_cast<float>(Game::GetLevelMaxScore(levelId));
}

const std::string& RatingOverlay::LookupWorldTourTitle(int rating) {
    return Game::LocalizedText(TextKey::WORLDTOUR_TITLE0 + rating);
}

const std::string& RatingOverlay::DisplayedWorldTourTitle() {
    return LookupWorldTourTitle(Persistent::GetDisplayedRating(Levels::levelIdMultilane));
}

void RatingOverlay::Start() {
    if (!CheckImprovements())
        Log::Info("No rating improvement to display!");
    // This has to follow the check, which sets the timer anew: the first show waits 0.75 seconds,
    // later ones 0.5. With nothing to show, the timer stays infinite.
    displayTimer -= firstDelay;
}

bool RatingOverlay::CheckImprovements() {
    for (const int continent : Levels::ContinentLevelIds)
        if (CheckImprovement(continent))
            return true;
    if (CheckImprovement(Levels::levelIdMultilane))
        return true;
    SetEnabled(false);
    return false;
}

bool RatingOverlay::CheckImprovement(int level) {
    const int earned = ComputeRating(level);
    const int shown = Persistent::GetDisplayedRating(level);
    // Letting only a higher rating through keeps obtained above displayed, so GrowDuration is at
    // least 0.25 and ComputeStarValue can divide by it.
    if (shown >= earned)
        return false;
    Log::Info("Displaying improvment for level with id: {}", level);
    Log::Info("Creating Mesh GUI for {}", IsWorldTour(level) ? "World Tour" : "continent");
    levelId = level;
    obtained = earned;
    displayed = shown;
    displayTimer = -startDelay;
    playedAnnounce = false;
    return true;
}

void RatingOverlay::UpdateAnimation() {
    displayTimer += Time::Delta();
    if (IsEnabled() && displayTimer > FadeOutDelay() + fadeOutDuration) {
        // The rating is saved before the next check, which would otherwise find the same level
        // again.
        Persistent::SetDisplayedRating(levelId, obtained);
        if (!CheckImprovements())
            Log::Info("No more rating improvement to display!");
    }
    // The time is tested first, so that the flag is not used up during the fade-in; the sound then
    // plays once for each improvement.
    if (displayTimer > fadeInDuration && !std::exchange(playedAnnounce, true))
        audioAnnounce->Play();
    if (continentGUI.root)
        UpdateMeshGUI();
}

float RatingOverlay::GrowDuration() const {
    return static_cast<float>(obtained - displayed) * secondsPerStar;
}

float RatingOverlay::FadeOutDelay() const {
    return growStart + GrowDuration() + holdDuration;
}

float RatingOverlay::ComputeOpacity() const {
    return Clamp01(displayTimer / fadeInDuration) *
           (1 - Clamp01((displayTimer - FadeOutDelay()) / fadeOutDuration));
}

float RatingOverlay::ComputeStarValue() const {
    // The stars grow one after another. At 2.125 seconds of a show from 2 to 4 stars the value is
    // 3.5: the third star is full and the fourth half grown.
    return Lerp(static_cast<float>(displayed), static_cast<float>(obtained),
                (displayTimer - growStart) / GrowDuration());
}

float RatingOverlay::Growth(int index) const {
    return Clamp01(ComputeStarValue() - static_cast<float>(index));
}

std::string RatingOverlay::HeaderText() const {
    if (!IsWorldTour(levelId))
        return Game::LocalizedText(TextKey::RATING_CONTINENT_HEADER);
    return FormatText(Game::LocalizedText(TextKey::RATING_WORLDTOUR_HEADER_FORMAT),
                      {LookupWorldTourTitle(obtained)});
}

void RatingOverlay::UpdateMeshGUI() const {
    // Both panels are hidden first, so that neither the unused one nor places that have not grown
    // stay visible.
    continentGUI.root->SetActiveWithDescendants(false);
    worldtourGUI.root->SetActiveWithDescendants(false);
    const float opacity = ComputeOpacity();
    if (opacity <= 0)
        return;

    const RatingContainer& panel = IsWorldTour(levelId) ? worldtourGUI : continentGUI;
    ShowAtOpacity(*panel.dimming, dimming * opacity);
    for (const auto& picture : panel.backing)
        ShowAtOpacity(*picture, opacity);
    MenuScreen::DisplayTextGUI(*panel.header, HeaderText(), opacity);
    // Growth never rises with the index, so the loop can stop at the first place that has none.
    for (int index = 0; index < obtained && Growth(index) > 0; ++index) {
        SceneObject& place = *panel.earned.at(index);
        place.SetLocalScale({Growth(index), Growth(index), 1});
        for (Renderer* picture : place.FindInDescendants<Renderer>())
            ShowAtOpacity(*picture, opacity * Growth(index));
    }
}

void RatingOverlay::TryDrawOverlay() const {
    const float opacity = ComputeOpacity();
    if (opacity <= 0)
        return;
    const RatingLayout& layout = RatingLayout::Of(levelId);
    MenuScreen::TryDrawFadeOverlay(dimming * opacity, backgroundTex);
    DrawPicture(layout.panel, pictures.Background(levelId), opacity);
    DrawLabel(ImmediateHeader(layout), HeaderText(), opacity);
    // Place by place, so that a star flying to the badge passes under the places after its own.
    for (int index = 0; index < layout.places; ++index) {
        DrawPicture(layout.Place(index), pictures.EmptyPlace(levelId), opacity);
        if (index < obtained)
            DrawEarned(index, opacity);
    }
}

void RatingOverlay::DrawEarned(int index, float opacity) const {
    const float collectDelay = FadeOutDelay() - collectDuration;
    // Stars shown before stay in their places, and new ones leave in the last half second of the
    // hold. Halfway there a full star is 31.5 units wide; it arrives at half size, just as the
    // panel begins to fade.
    const float flown = index < displayed ? 0 : (displayTimer - collectDelay) / collectDuration;
    const Vec2 center = Lerp(RatingLayout::Of(levelId).Place(index).Center(),
                             LevelSelector::BadgePosition(levelId), flown);
    const float size = placeSize * Growth(index) * Lerp(1, 0.5F, flown);
    for (const TexturePtr& picture : pictures.Earned(levelId, index))
        DrawPicture(Rect::Centered(center, Vec2(size)), picture, opacity * Growth(index));
}

} // namespace fangrove
