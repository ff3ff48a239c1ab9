/*
 * Works out what the level screen's overlay says at the present moment: its shoutout, picture,
 * lines, mark, counted coins and duration. ComposeOverlay builds a Composer for one call, and
 * Compose hands the current overlay type to the method that fills the content. Items that appear
 * one after another are added only once the box's time has passed their moment, while the duration
 * is extended for them from the start. The same content serves both drawing paths, apart from a
 * few adjustments made for the meshes.
 */
#include "screens/level/overlay_content.h"

#include "game/treasure_quests.h"
#include "gameplay/creatures/creature.h"
#include "gameplay/player_control.h"
#include "gameplay/snake_event.h"
#include "platform/core/text.h"
#include "screens/level/level_layout.h"

namespace fangrove {
namespace {

using enum TextKey;
using LevelLayout::box;
using Style = OverlayContent::Line::Style;

/// Between one item's appearance and the next.
constexpr float defItemDelay = 0.5F;
// An award of 13 coins takes 1.3 seconds to count up.
constexpr float coinsPerSecond = 10;
/// Long enough to read the tip before the button comes.
constexpr float tipDuration = 1.5F;
// The number of praise texts, whose keys must follow SHOUTOUT_SERUM1 without a gap.
constexpr int serumShoutouts = 6;

constexpr float lineSep = 21.5F;
constexpr float textLeft = 85;
constexpr float textRight = 480 - textLeft;
// From 85 to 395, which makes 310 units.
constexpr float textWidth = textRight - textLeft;
/// Most overlays stack their lines upwards from here.
constexpr float lastLine = box.y + 195.5F;
/// The table of a catch: its middle, where its values end, and the room for its two columns.
constexpr float tableMiddle = box.y + 121.5F;
// A name may reach from 85 to 207 and a value from 213 to 273, so the columns stay 6 units apart.
constexpr float valueRight = 273;
constexpr float nameWidth = 122;
constexpr float valueWidth = 60;
/// Lines beside the coin count stop short of it.
constexpr float besideCoinsWidth = 235;
constexpr float coinSize = 16;
constexpr float coinCountY = box.YMax() - 27.5F;
/// The lost level's two headers stand this far apart.
constexpr float lostHeaderSpacing = 16;

/// Where what the two headers' glyphs paint would overlap at that spacing, the first goes up by the
/// overlap. Chinese letters are taller than the spacing, by 4.82 units in the GUI pass and 2.0 as
/// meshes, and the GUI pass draws the English outlines 1.14 units taller.
float LostHeaderLift(BuildSetup::Languages language, bool meshes) {
    // Every language but Chinese takes the values below.
    if (language == BuildSetup::Languages::Chinese)
        return meshes ? 2.1F : 4.9F;
    return meshes ? 0 : 1.2F;
}

/// The trail's loop on the treasure map.
const Vec2 mapCenter{251.28125F, 151.375F};
// Wider than high, so the loop is an ellipse.
const Vec2 mapRadii{72, 51};
constexpr float crossSize = 32;
constexpr Color crossTint{1, 0.2F, 0};

const std::string& Text(TextKey key) {
    return Game::LocalizedText(key);
}

std::string Text(TextKey key, TextArgument argument) {
    return FormatText(Text(key), {argument});
}

std::string Points(TextKey key, int points) {
    return Text(key, FormatThousands(points));
}

// Rounded to the nearest, so 0.2346 seconds read as 235.
int Milliseconds(float seconds) {
    return RoundToInt(seconds * 1000);
}

class Composer {
public:
    // Keeps references to its arguments, so it must not outlive them.
    Composer(const LevelState& state, const PlayerControl& player,
             const InGameOnGUIElements& pictures, bool meshes)
        : state(state), player(player), pictures(pictures), meshes(meshes) {}

    // Moves the content out, so a Composer is good for one call.
    OverlayContent Compose() &&;

private:
    void Caught(const Creature& creature);
    void Bitten(const Creature& creature);
    void Escaped(const Creature& creature);
    void LevelWon();
    void LevelLost();
    void MapFound();
    void MapShown();
    void TreasureFound(const TexturePtr& picture);
    void TreasureElsewhere();

    // An item whose moment is exactly now is not yet shown.
    bool HasReached(float time) const { return state.overlay.BoxTime() > time; }
    bool IsWorldTour() const { return state.levelId == Game::levelIdMultilane; }
    // Needs a current encounter, as its kind decides.
    const TexturePtr& ByKind(const TexturePtr& snake, const TexturePtr& spider) const {
        return player.GetEncounter()->isSpiderEvent ? spider : snake;
    }
    std::string HighscoreLine() const;

    void AddLine(std::string text, float y, float width = textWidth, Style style = Style::Body);
    void AddHeading(std::string text, float y, float width = textWidth);
    void AddRow(std::string name, std::string value, float y);
    void AddPointsRow(std::string name, std::string value, float y);
    void AddMap(std::array<std::string, 4> lines);
    /// Counts the coins up, if there are any, and makes the overlay last until it has.
    void AddCoinCount(int award);

    const LevelState& state;
    const PlayerControl& player;
    const InGameOnGUIElements& pictures;
    const bool meshes;
    const Game& game = *Game::GetInstance();
    OverlayContent content;
};

OverlayContent Composer::Compose() && {
    // Types without a box leave the content as it was constructed.
    switch (state.overlay.curOverlay) {
    case OverlayType::None:
    case OverlayType::ChickenPaused:
        break;
    case OverlayType::OutcomeWon:
        Caught(*player.GetCreature());
        break;
    case OverlayType::OutcomeBitten:
        Bitten(*player.GetCreature());
        break;
    case OverlayType::OutcomeEscaped:
        Escaped(*player.GetCreature());
        break;
    case OverlayType::LevelWon:
        LevelWon();
        break;
    case OverlayType::LevelLost:
        LevelLost();
        break;
    case OverlayType::MapFound:
        MapFound();
        break;
    case OverlayType::MapShown:
        MapShown();
        break;
    case OverlayType::TreasureFoundBasicAfrica:
        TreasureFound(pictures.treasureFoundBasicAfricaOverlay);
        break;
    case OverlayType::TreasureFoundBasicAustralia:
        TreasureFound(pictures.treasureFoundBasicAustraliaOverlay);
        break;
    case OverlayType::TreasureFoundRandom:
        TreasureFound(pictures.treasureFoundRandomOverlay);
        break;
    case OverlayType::TreasureElsewhere:
        TreasureElsewhere();
        break;
    }
    return std::move(content);
}

void Composer::Caught(const Creature& creature) {
    const float risk = creature.GetRiskAlpha();
    // Rounding to whole percents first keeps the praise in step with a rounded figure: a risk of
    // 0.4996 counts as 0.5, which gives 0.5 * 6 - 1 = 2, the third text. Unrounded it would fall
    // to the second. Risks below a third give zero or less and are clamped to the first text.
    const float roundedRisk = static_cast<float>(RoundToInt(risk * 100)) / 100;
    const int praise = FloorToInt(roundedRisk * serumShoutouts - 1);
    const std::string quality = FormatThousands(creature.ComputePointAwardRatio() * 100);
    content.shoutout = Text(SHOUTOUT_SERUM1 + std::clamp(praise, 0, serumShoutouts - 1));
    content.secondShoutout = "(" + quality + "%)";
    content.picture = ByKind(pictures.outcomeWonOverlay, pictures.outcomeSpiderWonOverlay);

    // Each call moves the duration on by half a second, whether or not the item is due yet. The
    // calls must therefore all be made, in the order of appearance, for the duration to cover the
    // whole table.
    const auto nextItemIsDue = [this] { return HasReached(content.duration += defItemDelay); };
    AddHeading(Text(OVERLAY_SERUM_HEADER), tableMiddle - lineSep, valueRight - textLeft);
    if (nextItemIsDue())
        AddRow(Text(OVERLAY_SERUM_RAGE_FORMAT, creature.GetCreatureBaseTypeName()),
               FormatThousands(creature.ComputePointAward(risk, 1)), tableMiddle + 0.5F * lineSep);
    if (nextItemIsDue())
        AddRow(Text(OVERLAY_SERUM_FEARFACTOR), FormatOneDecimal(creature.GetScoreMultiplier()),
               tableMiddle + 1.5F * lineSep);
    if (nextItemIsDue())
        AddPointsRow(Text(OVERLAY_SERUM_SCORE_FORMAT, quality),
                     FormatThousands(creature.ComputeFullPointAward()),
                     tableMiddle + 2.5F * lineSep);

    const int combo = game.GetComboCount();
    // The bonus is tested first, so without one the delay is not added and the reaction line takes
    // the combo's turn.
    if (const int bonus = game.GetComboBonus(combo); bonus != 0 && nextItemIsDue()) {
        std::string name = Text(OVERLAY_SERUM_COMBO_NAME_FORMAT, combo);
        std::string value = Points(OVERLAY_SERUM_COMBO_VALUE_FORMAT, bonus);
        // The GUI pass marks only the score as points.
        if (meshes)
            AddPointsRow(std::move(name), std::move(value), tableMiddle + 4 * lineSep);
        else
            AddRow(std::move(name), std::move(value), tableMiddle + 4 * lineSep);
    }
    if (nextItemIsDue())
        content.lines.push_back(
            {Text(OVERLAY_SERUM_REACTION_FORMAT, Milliseconds(creature.GetReactionDelay())),
             {textRight, box.y + 20},
             TextAnchor::UpperRight,
             textWidth});
    // Has to come last, because the count starts from the duration that the items above have built
    // up.
    AddCoinCount(player.GetCachedSnakeAward());
}

// Shows all its lines at once and adds nothing to the duration.
void Composer::Bitten(const Creature& creature) {
    // Until the player lets go, the delay is still growing.
    const float delay = std::isnan(creature.GetReactionDelay()) ? creature.ComputeReactionDelay()
                                                                : creature.GetReactionDelay();
    // A delay of 0.65 seconds against a maximum of 0.5 reads as 150 milliseconds too late.
    const int lateness = Milliseconds(delay - creature.MaximumReactionDelay());
    content.shoutout = Text(SHOUTOUT_BITTEN);
    content.picture = ByKind(pictures.outcomeBittenOverlay, pictures.outcomeSpiderBittenOverlay);
    AddHeading(Text(OVERLAY_BITTEN_HEADER), lastLine - 3 * lineSep);
    AddLine(Text(OVERLAY_BITTEN_TOOLATEBY_FORMAT, lateness), lastLine - 1.5F * lineSep);
    // Zero passes as well; the line is left out only when the number is negative.
    if (game.GetSerumLeft() >= 0)
        AddLine(Text(OVERLAY_BITTEN_HADSERUM), lastLine);
}

void Composer::Escaped(const Creature& creature) {
    const std::string& kind = creature.GetCreatureBaseTypeName();
    content.shoutout = Text(SHOUTOUT_ESCAPED_FORMAT, kind);
    content.picture = ByKind(pictures.outcomeEscapedOverlay, pictures.outcomeSpiderEscapedOverlay);
    AddHeading(Text(OVERLAY_ESCAPED_HEADER_FORMAT, kind), lastLine - 1.5F * lineSep);
    AddLine(Text(OVERLAY_ESCAPED_LINE1), lastLine);
}

// On the world tour the box shows the header, the level's score and the running total. Elsewhere
// the level's score is itself the heading, one line above the highscore.
void Composer::LevelWon() {
    content.shoutout = Text(SHOUTOUT_LEVELWON);
    content.picture = pictures.levelWonOverlay;
    std::string levelScore = Points(OVERLAY_LEVELWON_LEVELSCORE_FORMAT, game.GetContinentScore());
    if (IsWorldTour()) {
        const TextKey total = game.IsLastContinent() ? OVERLAY_LEVELWON_GAMESCORE_FINAL_FORMAT
                                                     : OVERLAY_LEVELWON_GAMESCORE_CURRENT_FORMAT;
        AddHeading(Text(OVERLAY_LEVELWON_HEADER), lastLine - 3.5F * lineSep);
        AddLine(std::move(levelScore), lastLine - 2 * lineSep);
        AddLine(Points(total, game.GetAccumulatedScore()), lastLine - lineSep);
    } else {
        AddHeading(std::move(levelScore), lastLine - lineSep);
    }
    // On the tour the highscore waits for the last continent, and its line stays empty until then.
    if (!IsWorldTour() || game.IsLastContinent())
        AddLine(HighscoreLine(), lastLine, besideCoinsWidth);
    AddCoinCount(game.LevelCompletedMoneyAward());
}

// Places the headers upwards from the score line. The tour's score line sits one line higher, to
// make room for the highscore below it.
void Composer::LevelLost() {
    content.shoutout = Text(SHOUTOUT_LEVELLOST);
    content.picture = pictures.levelLostOverlay;
    const float scoreLine = IsWorldTour() ? lastLine - lineSep : lastLine;
    const float secondHeader = scoreLine - 1.5F * lineSep;
    const float lift = LostHeaderLift(BuildSetup(game.build).GetLanguage(), meshes);
    // Only the first header is lifted, so the second keeps its distance from the score.
    AddLine(Text(OVERLAY_LEVELLOST_HEADER1), secondHeader - lostHeaderSpacing - lift);
    AddLine(Text(OVERLAY_LEVELLOST_HEADER2), secondHeader);
    if (IsWorldTour()) {
        AddLine(Points(OVERLAY_LEVELLOST_GAMESCORE_FINAL_FORMAT, game.GetAccumulatedScore()),
                scoreLine);
        AddLine(HighscoreLine(), scoreLine + 1.5F * lineSep);
    } else {
        AddLine(Text(OVERLAY_LEVELLOST_NOSCORING), scoreLine);
    }

    // The tip is for players who caught nothing in the level. With a catch the duration is left
    // alone too.
    if (state.encounters.HasCatch())
        return;
    // Set before the tip is due, so that the overlay's length is right from its first frame. The
    // tip appears after 0.5 seconds, which leaves one second of the 1.5 to read it.
    content.duration = tipDuration;
    if (HasReached(defItemDelay))
        content.lines.push_back({Text(OVERLAY_LEVELLOST_TIP),
                                 {textRight, box.y + 8},
                                 TextAnchor::UpperRight,
                                 textWidth,
                                 Style::Small});
}

void Composer::MapFound() {
    const std::string& continent = Game::GetLevelName(TreasureQuests::GetQuestLevelId());
    content.shoutout = Text(SHOUTOUT_MAPFOUND);
    AddMap({Text(OVERLAY_MAPFOUND_HEADER1), Text(OVERLAY_MAPFOUND_HEADER2_FORMAT, continent),
            Text(OVERLAY_MAPFOUND_FOOTER1_FORMAT, continent), Text(OVERLAY_MAPFOUND_FOOTER2)});
}

// Uses the same layout as a newly found map, but sets no shoutout.
void Composer::MapShown() {
    const std::string& continent = Game::GetLevelName(TreasureQuests::GetQuestLevelId());
    AddMap({Text(OVERLAY_MAPSHOWN_HEADER1), Text(OVERLAY_MAPSHOWN_HEADER2_FORMAT, continent),
            Text(OVERLAY_MAPSHOWN_FOOTER1), Text(OVERLAY_MAPSHOWN_FOOTER2)});
}

// The three kinds of treasure differ only in the picture passed in.
void Composer::TreasureFound(const TexturePtr& picture) {
    content.shoutout = Text(SHOUTOUT_DIGGING);
    content.picture = picture;
    AddHeading(Text(OVERLAY_TREASUREFOUND_HEADER), box.y + 1.5F * lineSep);
    AddCoinCount(TreasureQuests::GetQuestAward());
}

void Composer::TreasureElsewhere() {
    content.shoutout = Text(SHOUTOUT_DIGGING);
    content.picture = pictures.treasureElsewhereOverlay;
    AddHeading(Text(OVERLAY_TREASUREELSEWHERE_HEADER), box.y + 1.5F * lineSep);
    AddLine(Text(OVERLAY_TREASUREELSEWHERE_FOOTER), box.YMax() - 1.5F * lineSep);
}

// A new record is announced without its number; otherwise the standing highscore is given.
std::string Composer::HighscoreLine() const {
    if (game.WasHighscoreImproved())
        return Text(OVERLAY_LEVELWON_HIGHSCORE_NEW);
    return Points(OVERLAY_LEVELWON_HIGHSCORE_CURRENT_FORMAT, game.GetCurrentLevelHighscore());
}

void Composer::AddLine(std::string text, float y, float width, Style style) {
    content.lines.push_back({std::move(text), {textLeft, y}, TextAnchor::MiddleLeft, width, style});
}

void Composer::AddHeading(std::string text, float y, float width) {
    AddLine(std::move(text), y, width, Style::Heading);
}

// The name is aligned left and the value right, so that the values of a table end at the same x.
void Composer::AddRow(std::string name, std::string value, float y) {
    AddLine(std::move(name), y, nameWidth);
    content.lines.push_back(
        {std::move(value), {valueRight, y}, TextAnchor::MiddleRight, valueWidth});
}

void Composer::AddPointsRow(std::string name, std::string value, float y) {
    AddRow(std::move(name), std::move(value), y);
    // The meshes leave a gap after the value's last digit.
    content.lines.push_back({.text = Text(OVERLAY_SERUM_POINT_SUFFIX),
                             .at = {valueRight + (meshes ? 2 : 0), y + 7.5F},
                             .anchor = TextAnchor::LowerLeft,
                             .style = Style::Small});
}

// Two lines stand at the top of the box and two at the bottom, which keeps the map's middle free
// for the cross.
void Composer::AddMap(std::array<std::string, 4> lines) {
    content.picture = pictures.treasureMapOverlay;
    AddHeading(std::move(lines[0]), box.y + lineSep);
    AddLine(std::move(lines[1]), box.y + 2 * lineSep);
    AddLine(std::move(lines[2]), box.YMax() - 2 * lineSep);
    AddLine(std::move(lines[3]), box.YMax() - lineSep);

    // The trail starts at the top and runs counter-clockwise.
    const float angle = 2 * pi * (TreasureQuests::GetQuestLocation() + 0.25F);
    // Canvas y grows downwards, so the sine is subtracted. Location 0 gives a quarter turn and
    // lands at the top, at y = 151.375 - 51 = 100.375; location 0.25 gives half a turn and lands
    // at the left end, at x = 179.28125.
    const Vec2 site = mapCenter + mapRadii * Vec2(std::cos(angle), -std::sin(angle));
    content.mark = {pictures.treasureMarkingCross, Rect::Centered(site, Vec2(crossSize)), crossTint,
                    true};
}

// Writes the same mark as AddMap, so one overlay cannot have both a map and a coin count.
void Composer::AddCoinCount(int award) {
    // Leaving here also keeps the length above zero for the division below.
    if (award <= 0)
        return;
    // With a duration of 2.5 so far and an award of 20, the count starts at 3, takes 2 seconds and
    // ends at 5. At 4 seconds it shows 10 coins.
    const float start = content.duration + defItemDelay;
    const float length = static_cast<float>(award) / coinsPerSecond;
    // Extended even before the count is due, so the overlay's full length is known beforehand.
    content.duration = start + length;
    if (!HasReached(start))
        return;

    const float progress = Clamp01((state.overlay.BoxTime() - start) / length);
    // Rounded down, so the full award shows only when the time is up.
    content.countedCoins = FloorToInt(progress * static_cast<float>(award));
    content.lines.push_back({Text(OVERLAY_COINCOUNT_FORMAT, content.countedCoins),
                             {textRight - coinSize, coinCountY},
                             TextAnchor::MiddleRight});
    // The coin spans x from 380 to 396, one unit right of where the text ends.
    content.mark = {
        pictures.coinTex,
        Rect::Centered({textRight + 1 - coinSize / 2, coinCountY + 0.5F}, Vec2(coinSize))};
}

} // namespace

// Keeps nothing between calls: a later moment is shown by composing again from the advanced state.
// An encounter's outcome needs the player's creature to be still there, since it is dereferenced.
OverlayContent ComposeOverlay(const LevelState& state, const PlayerControl& player,
                              const InGameOnGUIElements& pictures, bool meshes) {
    return Composer(state, player, pictures, meshes).Compose();
}

} // namespace fangrove
