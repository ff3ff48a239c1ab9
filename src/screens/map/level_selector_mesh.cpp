/*
 * Copies the map's current state into its mesh objects. UpdateMeshGUI goes through the continents
 * and the World Tour, which share UpdateEntry for the button, score, lock and stars, and then sets
 * the back button, the purse and the overlays.
 */
#include "screens/map/level_selector.h"

#include "game/persistent.h"
#include "platform/core/text.h"
#include "platform/scene/scene_object.h"
#include "screens/map/level_preview.h"
#include "screens/map/rating_overlay.h"

namespace fangrove {
namespace {

constexpr Color lockedTint{0.5F, 0.4F, 0.2F};

} // namespace

void LevelSelector::UpdateMeshGUI() const {
    for (const int levelId : Levels::ContinentLevelIds)
        UpdateContinent(levelId);

    const WorldTourContainer& tour = meshes.worldTourContainer;
    const auto standing = LevelStanding::Of(Levels::levelIdMultilane);
    UpdateEntry(tour, Levels::levelIdMultilane, standing);
    tour.logo->OwnMaterial().texture = GetDisplayedWorldTourBadge();
    tour.ranking->UpdateText(RatingOverlay::DisplayedWorldTourTitle());

    meshes.backButton->isPressed = DisplayButtonPressed(backBtn);
    meshes.moneyCounter->UpdateText(FormatThousands(Persistent::GetMoney()));
    // One overlay serves both the fade into the map and the fade out of it, so their opacities are
    // added.
    ShowAtOpacity(*meshes.sceneOverlay, FadeInOpacity() + FadeOutOpacity());
    ShowAtOpacity(*meshes.dialogueOverlay, previewDimming * preview->ComputeOpacity());
}

void LevelSelector::UpdateEntry(const EntryContainer& entry, int levelId,
                                const LevelStanding& standing) const {
    entry.button->isPressed = DisplayButtonPressed(LevelButton(levelId));
    entry.highscoreValue->UpdateText(std::to_string(standing.highscore));
    entry.lockSymbol->SetActive(!standing.unlocked);
    entry.stars->Object().SetActive(standing.stars > 0);
    // The pictures begin at one star, so three stars take index 2. With no stars the index would
    // be -1, hence the test.
    if (standing.stars > 0)
        entry.stars->OwnMaterial().texture = ratingPictures.stars.at(standing.stars - 1);
}

void LevelSelector::UpdateContinent(int levelId) const {
    const ContinentContainer& entry = meshes.continentContainers.at(levelId - 1);
    const auto standing = LevelStanding::Of(levelId);
    UpdateEntry(entry, levelId, standing);
    if (!standing.unlocked)
        SetTint(*entry.button->text, lockedTint);
    entry.treasureMap->SetActive(standing.holdsTreasure);

    entry.friendPlate->SetActiveWithDescendants(standing.bestFriend.has_value());
    // Without a friend there is no value to read. The texts may then keep old words, since they
    // are hidden along with the plate above them.
    if (standing.bestFriend) {
        entry.friendLabel->UpdateText(standing.bestFriend->name);
        entry.friendScore->UpdateText(std::to_string(standing.bestFriend->value));
    }
}

} // namespace fangrove
