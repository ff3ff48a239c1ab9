#pragma once

#include "platform/audio/audio_source.h"
#include "screens/map/rating_pictures.h"
#include "screens/menu_drawing.h"

#include <vector>

namespace fangrove {

/// Where a rating's panel and what is on it lie, on the 480x320 screen.
struct RatingLayout {
    Rect panel;
    Label header;
    float firstRowY;
    int places;

    /// Five places to a row.
    Rect Place(int index) const;
    static const RatingLayout& Of(int levelId);
};

/// The mesh objects of one panel.
struct RatingContainer {
    Handle<SceneObject> root;
    /// The panel itself and its empty places.
    std::vector<Handle<Renderer>> backing;
    Handle<Renderer> dimming;
    Handle<BitmapMeshText> header;
    /// One for each place, with its pictures under it.
    std::vector<Handle<SceneObject>> earned;
};

/// Shows the stars that the player has earned since the map was last seen, level by level. It is
/// enabled until there are none left to show.
class RatingOverlay : public Component {
public:
    struct Pictures {
        TexturePtr continentBackground;
        TexturePtr worldTourBackground;
        TexturePtr starRevealed;
        TexturePtr starHidden;
        TexturePtr badgeHidden;
        RatingPictures ratings;

        const TexturePtr& Background(int levelId) const;
        const TexturePtr& EmptyPlace(int levelId) const;
        /// What an earned place shows, from the back to the front.
        std::vector<TexturePtr> Earned(int levelId, int index) const;
    };

    Pictures pictures;
    Handle<AudioSource> audioAnnounce;
    /// Empty in the immediate path.
    RatingContainer continentGUI;
    RatingContainer worldtourGUI;

    /// What the level's high score earns: up to 5 for a continent, up to 20 for the World Tour.
    static int ComputeRating(int levelId);
    static int ComputeRatingContinent(int levelId);
    static int ComputeRatingWorldTour();
    /// The level's high score over the most that it can give.
    static float LevelScoreRatio(int levelId);
    static const std::string& LookupWorldTourTitle(int rating);
    static const std::string& DisplayedWorldTourTitle();

    /// The map calls these, in its update and in its GUI pass.
    void UpdateAnimation();
    void TryDrawOverlay() const;

    /// Rises from the stars shown before to those earned, as the new ones grow.
    float ComputeStarValue() const;
    float ComputeOpacity() const;

private:
    void Start() override;

    bool CheckImprovements();
    bool CheckImprovement(int level);

    float GrowDuration() const;
    float FadeOutDelay() const;
    /// How far a place's star has grown, from 0 to 1.
    float Growth(int index) const;
    std::string HeaderText() const;
    void UpdateMeshGUI() const;
    void DrawEarned(int index, float opacity) const;

    /// Seconds into the improvement being shown. It begins below zero.
    float displayTimer = infinity;
    int levelId = Levels::levelIdNone;
    int obtained = 0;
    int displayed = 0;
    bool playedAnnounce = true;
    TexturePtr backgroundTex = MenuScreen::CreateBlackTexture();
};

} // namespace fangrove
