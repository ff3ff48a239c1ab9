#pragma once

#include "game/levels.h"
#include "screens/menu_drawing.h"

#include <array>

// Where things lie on the world map, on the 480x320 screen.
namespace fangrove::map_layout {

inline constexpr float badgeSize = 42;

/// By level id.
inline constexpr std::array<Rect, Levels::NUM_LEVEL_ID> badges{{
    {11.5F, 267.5F, badgeSize, badgeSize},
    {3.5F, 48.5F, badgeSize, badgeSize},
    {16.5F, 191.5F, badgeSize, badgeSize},
    {173.5F, 141.5F, badgeSize, badgeSize},
    {273.5F, 53.5F, badgeSize, badgeSize},
    {296.5F, 201.5F, badgeSize, badgeSize},
}};

/// Every continent's entry is laid out alike, from the top left of its badge.
struct FromBadge {
    explicit constexpr FromBadge(int levelId) : badge(badges.at(levelId)) {}

    Rect badge;

protected:
    constexpr Rect At(Rect part) const {
        return {badge.x + part.x, badge.y + part.y, part.width, part.height};
    }
    constexpr Label At(Label part) const { return part.Moved(badge.x, badge.y); }
};

/// The meshes' entry, and the places that both paths share.
struct ContinentEntry : FromBadge {
    using FromBadge::FromBadge;

    Rect hitArea = At(Rect{0, 0, 180, 50});
    Rect plate = At(Rect{21, -3, 161, 47});
    Rect friendPlate = At(Rect{48, 44, 134, 12.5F});
    Rect button = At(Rect{42, 9, 140, 19.5F});
    Rect lock = At(Rect{163, 11.5F, 14, 14});
    Rect questMark = At(Rect{26, 25, 24, 24});

    Label name = At(Label{50, 18.75F, TextAnchor::MiddleLeft, 14, 0.12F, 110});
    Label place = At(Label{50, 8.75F, TextAnchor::LowerLeft, 10.5F, 0.088F, 62});
    Label difficulty = At(Label{174, 8.75F, TextAnchor::LowerRight, 10.5F, 0.098F, 53});
    Label highscoreLabel = At(Label{52, 36, TextAnchor::MiddleLeft, 11, 0.0875F, 40});
    Label highscore = At(Label{175, 36, TextAnchor::MiddleRight, 13, 0.13125F, 80});
    Label friendName = At(Label{52, 50.25F, TextAnchor::MiddleLeft, 10.5F, 0.0875F, 70});
    Label friendScore = At(Label{175, 50.25F, TextAnchor::MiddleRight, 11, 0.105F, 48});
};

/// The GUI pass writes an entry's own texts on their points, from the top left of the badge: the
/// high score ends on the corner of the room beside the button, the difficulty just above the
/// button's right end, and the friend's line 16 units below the badge.
struct ImmediateEntry : FromBadge {
    using FromBadge::FromBadge;

    /// Only a score of ten digits would reach the "Best" before it.
    Label highscore = At(GuiLine(175, 44, {1, 1}, 0.13125F, FontMap::Medium)).FittedTo(95);
    Label difficulty = At(GuiLine(174, 8, {1, 1}, 0.098F, FontMap::Small));
    Label friendName = At(GuiLine(50, 58, {0, 1}, 0.0875F, FontMap::Small));
    Label friendScore = At(GuiLine(175, 58, {1, 1}, 0.105F, FontMap::Small));

    // The frames and words that stand in for the button's picture make room for those.
    /// Ends at least 4 units before the widest difficulty, "Very Hard".
    Label place = At(GuiLine(50, 8, {0, 1}, 0.088F, FontMap::Small)).FittedTo(58);
    /// Level with the middle of the high score's line.
    Label highscoreLabel = At(GuiLine(52, 37.72F, {0, 0.5F}, 0.0875F, FontMap::Small));
    Rect friendPlate = At(Rect{48, 46.5F, 134, 13});

    /// A friend's name may be of any length: it shrinks to end 4 units before the score.
    constexpr Label FriendNameBefore(float scoreWidth) const {
        return friendName.FittedTo(friendScore.x - scoreWidth - friendGap - friendName.x);
    }

    static constexpr float friendGap = 4;
};

inline constexpr Rect tourButton{224, 272.5F, 242, 32.5F};
inline constexpr Rect tourLock{438, 278, 21, 21};
inline constexpr Label tourName = Label::CenteredOn(tourButton, 20, 0.16F);
inline constexpr Label tourHeader{58, 272, TextAnchor::MiddleLeft, 10.5F, 0.088F, 120};
inline constexpr Label tourRank{58, 287, TextAnchor::MiddleLeft, 16, 0.15F, 158};
inline constexpr Label tourHighscoreLabel{58, 303, TextAnchor::MiddleLeft, 11, 0.0875F, 33};
inline constexpr Label tourHighscore{94, 303, TextAnchor::MiddleLeft, 13, 0.13125F, 80};
/// The GUI pass writes the World Tour's title from this point, and ends its best score on the
/// corner below, at its right and bottom.
inline constexpr Label immediateTourRank = GuiLine(56, 280, {0, 0}, 0.15F, FontMap::Medium);
inline constexpr Label immediateTourHighscore =
    GuiLine(180.5F, 309.5F, {1, 1}, 0.13125F, FontMap::Medium).FittedTo(94);

/// The purse, in the top right corner: the balance, and a coin just after it, level with the
/// middle of its line.
inline constexpr float moneyLineHeight = 15.3F;
inline constexpr Label money{464, 2, TextAnchor::UpperRight, moneyLineHeight, 0.16F, 160};
inline constexpr float moneyCoinSize = 14;
/// The GUI pass measures the line that it has drawn, and the meshes stand here.
inline constexpr Rect moneyCoin{money.x + 1, money.y + (moneyLineHeight + 1 - moneyCoinSize) / 2,
                                moneyCoinSize, moneyCoinSize};

constexpr Rect HitArea(int levelId) {
    return levelId == Levels::levelIdMultilane ? tourButton : ContinentEntry(levelId).hitArea;
}

} // namespace fangrove::map_layout
