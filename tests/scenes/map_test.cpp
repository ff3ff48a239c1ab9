/*
 * Drives the level map, its preview panel and the rating overlay as a player would, then checks
 * both what was saved and what was drawn. A test first sets up the saved state, opens the
 * LevelSelect scene, clicks or lets frames run, and then reads Persistent, the meshes or the quads
 * of the latest GUI pass. MapTest runs its cases on the mesh GUI and on the immediate one, while
 * the suites derived from it keep to the immediate path, where the order and place of quads can be
 * checked. RatingTest needs no scene and builds its own runtime.
 */
#include "game/release/build_setup.h"
#include "game/rez.h"
#include "game/treasure_quests.h"
#include "gui/text_renderer.h"
#include "scenes/menu_fixture.h"
#include "screens/difficulty.h"
#include "screens/map/level_preview.h"
#include "screens/map/level_selector.h"
#include "screens/map/map_layout.h"
#include "screens/map/rating_overlay.h"
#include "support/near.h"

#include <fmt/core.h>

#include <array>
#include <filesystem>
#include <functional>
#include <limits>
#include <map>

namespace fangrove {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Gt;
using testing::IsSupersetOf;
using testing::Pair;
using testing::SizeIs;

class MapTest : public MenuFixture {
public:
    // Both are looked up at each call and not kept, so a test holds no reference to them across a
    // change of scene.
    static LevelSelector& Map() { return Find<LevelSelector>(); }
    static LevelPreview& Preview() { return Find<LevelPreview>(); }

    // Settling after the click lets the panel finish its slide, so that a test's next click finds
    // the buttons in their final place.
    void OpenPreview(int levelId) {
        Open("LevelSelect");
        Click(Map().LevelButton(levelId));
        Settle();
    }

    /// The colour of the immediate text that covers a point of the 480x320 screen.
    static std::optional<Color> TextColorAt(float x, float y) {
        const Vec2 pixel = Rez::Vector2From480x320(x, y, true, true, true);
        std::optional<Color> color;
        // The loop goes on after a match, so the quad drawn last, which lies on top, gives the
        // colour. The result is empty if no text covers the point.
        for (const GuiQuad& quad : Gui::Quads())
            if (quad.texture->Name().starts_with("fonts/") && AreaOf(quad).Contains(pixel))
                color = quad.color;
        return color;
    }

    bool IsPriceRed() const {
        // The GUI pass writes the price just below its point.
        const Label& price = LevelPreview::offerPrice;
        // If the immediate pass wrote no price there, value() throws and the test fails, rather
        // than passing for a price that is not red.
        const Color color = settings.useMeshGUI
                                ? Preview().meshes.price->GetRenderer().SharedMaterial()->color
                                : TextColorAt(price.x, price.y + 8).value();
        // White or grey text has equal red and green and so does not count as red.
        return color.r > color.g;
    }
};

INSTANTIATE_TEST_SUITE_P(, MapTest, testing::Bool(), MenuFixture::PathName);

// A suite of its own, since the parameters belong to a suite: its tests read Gui::Quads() in ways
// that the mesh GUI does not serve.
class ImmediateMapTest : public MapTest {};
INSTANTIATE_TEST_SUITE_P(, ImmediateMapTest, testing::Values(false), MenuFixture::PathName);

TEST_P(MapTest, AContinentIsSoldForExactlyItsPriceAndThenPlayed) {
    Persistent::SetShownIntro(1);
    // One short of Africa's price of 125. The coin awarded below makes the sum exact, so the test
    // also shows that having just enough is enough and leaves zero.
    Persistent::SetMoney(124);
    OpenPreview(Game::levelIdAfrica);
    EXPECT_EQ(TimesShown("preview_africa"), 1);
    EXPECT_TRUE(IsPriceRed());
    // A click without enough money must change nothing: the level stays locked and no coin is
    // taken.
    Click(Preview().UnlockButton());
    EXPECT_FALSE(Persistent::IsLevelUnlocked(Game::levelIdAfrica));
    EXPECT_EQ(Persistent::GetMoney(), 124);

    Game::AwardMoney(1);
    // The colour is read from what was drawn, so a frame has to pass before the new sum can show.
    RunFrames();
    EXPECT_FALSE(IsPriceRed());
    Click(Preview().UnlockButton());
    EXPECT_TRUE(Persistent::IsLevelUnlocked(Game::levelIdAfrica));
    EXPECT_EQ(Persistent::GetMoney(), 0);

    Click(Preview().PlayButton());
    EXPECT_TRUE(Reaches("Africa"));
}

TEST_P(MapTest, TheWorldTourCostsWhatIsStillLocked) {
    settings.build.release = Release::Android_Play_Lite_DontOverride;
    Persistent::SetShownIntro(1);
    Persistent::UnlockLevel(Game::levelIdSouthAmerica);
    Persistent::UnlockLevel(Game::levelIdAustralia);
    Persistent::SetMoney(2000);
    OpenPreview(Game::levelIdMultilane);
    Click(Preview().UnlockButton());
    // With South America and Australia unlocked beforehand, Africa and Asia are what is left to
    // pay for. Together they cost 1150 in this edition, which leaves 850.
    EXPECT_EQ(Persistent::GetMoney(), 2000 - 450 - 700);

    Click(Preview().PlayButton());
    // The tour is played in the NorthAmerica scene, so the scene's name alone would not tell it
    // from that continent. The level id does.
    EXPECT_TRUE(Reaches("NorthAmerica"));
    EXPECT_EQ(Game::GetInstance()->GetLevelId(), Game::levelIdMultilane);
}

TEST_P(MapTest, HugePricesDoNotWrapIntoABargain) {
    // Each price fits an int, but two of them make 2^31, one more than an int can hold, and four
    // make 2^32, which would wrap to a price of zero in 32 bits.
    for (int continent = 0; continent < Game::continentCount; ++continent)
        Persistent::SetContinentPrice(continent, 1 << 30);
    // Even the largest sum that an int can hold is less than the tour's true price, so the offer
    // must stay red and the click must take nothing.
    Persistent::SetMoney(std::numeric_limits<int>::max());
    OpenPreview(Game::levelIdMultilane);
    EXPECT_TRUE(IsPriceRed());
    Click(Preview().UnlockButton());
    EXPECT_FALSE(Persistent::IsLevelUnlocked(Game::levelIdMultilane));
    EXPECT_EQ(Persistent::GetMoney(), std::numeric_limits<int>::max());
}

TEST_P(MapTest, ThePreviewShieldsTheMapUntilItHasSlidAway) {
    OpenPreview(Game::levelIdAsia);
    // The map's back button is clicked while the panel is open. If the click got through, the map
    // would start to fade out.
    Click(Map().BackButton());
    EXPECT_FALSE(Map().IsFadingOut());

    Click(Preview().BackButton());
    Settle();
    EXPECT_EQ(TimesShown("preview_"), 0);
    // With the panel gone the map takes clicks again, and the new preview must show its own level
    // and price, not those of Asia.
    Click(Map().LevelButton(Game::levelIdAustralia));
    Settle();
    EXPECT_EQ(TimesShown("preview_australia"), 1);
    EXPECT_EQ(Preview().GetLevelPrice(), 175);
}

TEST_P(MapTest, NewRatingsAreShownInTurnBeforeTheMapTakesTouches) {
    // The tour's score of 8525 is worth a rating of 10, and Africa's 4400 is worth 5. Africa has 3
    // stars on display, so its panel has two new ones to add.
    Persistent::ReportHighscore(34100 / 4, Game::levelIdMultilane);
    Persistent::ReportHighscore(4400, Game::levelIdAfrica);
    Persistent::SetDisplayedRating(Game::levelIdAfrica, 3);
    Open("LevelSelect");
    RunSeconds(1);
    // The dot in the name keeps star_empty out of the count.
    EXPECT_EQ(TimesShown("interface/star."), 3) << "the old stars are there from the start";
    RunSeconds(2);
    EXPECT_EQ(TimesShown("interface/star."), 5);
    Click(Map().BackButton());
    EXPECT_FALSE(Map().IsFadingOut());
    // The new rating is not saved as soon as its stars are visible: it is still 3 here with five
    // stars on the screen, and is 5 by the time the tour's panel appears.
    EXPECT_EQ(Persistent::GetDisplayedRating(Game::levelIdAfrica), 3);

    ASSERT_TRUE(RunUntil([] { return TimesShown("rating_tour") > 0; }));
    EXPECT_EQ(Persistent::GetDisplayedRating(Game::levelIdAfrica), 5);
    ASSERT_TRUE(RunUntil([] { return Map().TakesTouches(); }));
    RunFrames();
    EXPECT_EQ(TimesShown("rating_"), 0);
    // A rating of 10 fills the second badge with five stars. Africa has five as well, hence two
    // pictures of stars_5.
    EXPECT_EQ(TimesShown("tour_badge_2"), 1);
    EXPECT_EQ(TimesShown("stars_5"), 2);
}

TEST_P(MapTest, AFriendsScoreAppearsWhenTheServiceAnswers) {
    auto& social = dynamic_cast<FakeSocialService&>(Application::Social());
    social.friends->push_back({"Ada", 1});
    social.boards["grp.Asia"] = {{"1", 4321}};
    Open("LevelSelect");
    // Asia's is the one board with an entry, so the friend's name must appear exactly once on the
    // whole map.
    if (settings.useMeshGUI) {
        EXPECT_THAT(ShownTexts(), IsSupersetOf({"Ada", "4321"}));
        EXPECT_THAT(ShownTexts(), Contains("Ada").Times(1));
        return;
    }
    const Label name = map_layout::ContinentEntry(Game::levelIdAsia).friendName;
    // The player has no score for Asia yet, so the friend is ahead. The point lies 4 units into
    // the name, where its first letters are.
    const auto ahead = TextColorAt(name.x + 4, name.y);
    // An equal score already counts as matching the friend, and the name must then grow darker
    // without growing transparent.
    Persistent::ReportHighscore(4321, Game::levelIdAsia);
    RunFrames();
    const auto matched = TextColorAt(name.x + 4, name.y);
    ASSERT_TRUE(ahead && matched);
    EXPECT_LT(matched->r, ahead->r);
    EXPECT_NEAR(matched->a, 1, 0.01) << "a matched friend is dimmer, but still opaque";
}

/// The map's own numbers: 960x640 units from the bottom left.
struct MapUnits {
    /// By level id.
    static constexpr std::array<int, 6> badgeLeft{23, 7, 33, 347, 547, 593};
    // Index 0 is the World Tour and 1 to 5 are the continents. The tour has a badge but no such
    // button, so the table below begins with an unused pair of zeros.
    static constexpr std::array<int, 6> badgeBottom{21, 459, 173, 273, 449, 153};
    /// The bottom left of each continent's button, by level id.
    static constexpr std::array<std::array<int, 2>, 6> button{
        {{}, {91, 486}, {117, 200}, {431, 300}, {631, 476}, {677, 180}}};

    /// In GUI pixels.
    static Rect MakeRect(float x, float y, float w, float h) {
        // Halving takes 960x640 units to 480x320 ones. A rectangle is given here by its bottom
        // edge but passed on by its top, hence the added half height: Africa's button at (431,
        // 300), 280 by 39, becomes (215.5, 169.5), 140 by 19.5.
        return Rez::RectFrom480x320Bordered(x / 2, y / 2 + h / 2, w / 2, h / 2, true, false);
    }
};

TEST_P(ImmediateMapTest, EveryEntryIsWrittenOnItsPointsAtItsScales) {
    auto& social = dynamic_cast<FakeSocialService&>(Application::Social());
    social.friends->push_back({"Ada", 1});
    // Each level gets numbers of its own, such as 3234 and 40003 for level 3, so an entry written
    // beside the wrong continent is noticed. The friend is ahead everywhere, which keeps the
    // friend's texts in the undimmed base colour.
    for (const int levelId : Game::ContinentLevelIds) {
        Persistent::ReportHighscore(1000 * levelId + 234, levelId);
        social.boards[BuildSetup(settings.build).GetLeaderboardName(levelId)] = {
            {"1", 40000 + levelId}};
    }
    Persistent::ReportHighscore(29228, Game::levelIdMultilane);
    Persistent::SetDisplayedRating(Game::levelIdMultilane, 20);
    Open("LevelSelect");

    TextRenderer& text = *Game::GetInstance()->text;
    const float s = Rez::BorderedScale();
    // `s` scales units of the 480x320 layout and `h` those of the 960x640 one, so 16 * h and 8 * s
    // are the same distance.
    const float h = s / 2;
    const Color base = text.baseColor;
    // The score's place is reckoned from the continent's button and not from its badge. The
    // friend's score takes its x from here too, so that both line up.
    const auto highscoreCorner = [](int levelId) {
        const auto [x, y] = MapUnits::button.at(levelId);
        const Rect beside = MapUnits::MakeRect(x + 266, y - 70, 280, 39);
        return Vec2(beside.x, beside.y);
    };
    // One text that the pass should contain: `draw` writes it as expected, and `what` names it if
    // the check fails.
    struct Line {
        std::string what;
        std::function<void()> draw;
    };
    std::vector<Line> lines;
    for (const int levelId : Game::ContinentLevelIds) {
        const Rect badge = MapUnits::MakeRect(MapUnits::badgeLeft.at(levelId),
                                              MapUnits::badgeBottom.at(levelId), 84, 84);
        const auto [x, y] = MapUnits::button.at(levelId);
        const Rect button = MapUnits::MakeRect(x, y, 280, 39);
        const Vec2 best = highscoreCorner(levelId);
        const std::string score = std::to_string(1000 * levelId + 234);
        const std::string place = std::to_string(levelId);
        // The drawing runs after the loop has ended, so the lambda copies the loop's locals. Only
        // the renderer, which outlives the loop, is held by reference.
        lines.push_back({"high score " + place, [=, &text] {
                             text.DrawTextLineMedium(1, best.x, best.y, 0.2625F * h, score, 1, 1);
                         }});
        lines.push_back({"difficulty " + place, [=, &text] {
                             const std::array<const char*, 5> words{"Very Easy", "Easy", "Medium",
                                                                    "Hard", "Very Hard"};
                             text.DrawTextLineSmall(DifficultyTint(levelId, base),
                                                    button.XMax() - 8 * s, button.y - s, 0.098F * s,
                                                    words.at(levelId - 1), 1, 1);
                         }});
        lines.push_back({"friend " + place, [=, &text] {
                             text.DrawTextLineSmall(base, badge.XMax() + 16 * h,
                                                    badge.YMax() + 32 * h, 0.175F * h, "Ada", 0, 1);
                         }});
        lines.push_back({"friend's score " + place, [=, &text] {
                             text.DrawTextLineSmall(base, best.x, badge.YMax() + 32 * h, 0.21F * h,
                                                    std::to_string(40000 + levelId), 1, 1);
                         }});
    }
    lines.push_back({"tour title", [&] {
                         // Without width or height the rectangle is just a point, used as the
                         // corner where the title starts.
                         const Rect corner = MapUnits::MakeRect(112, 80, 0, 0);
                         text.DrawTextLineMedium(1, corner.x, corner.y, 0.15F * s,
                                                 RatingOverlay::DisplayedWorldTourTitle(), 0, 0);
                     }});
    lines.push_back({"tour high score", [&] {
                         const Rect corner = MapUnits::MakeRect(361, -44, 484, 65);
                         text.DrawTextLineMedium(1, corner.x, corner.y, 0.2625F * h, "29228", 1, 1);
                     }});

    // The title's line above asks the same function for its words, so it would agree with any
    // title. This pins the words that belong to a displayed rating of 20.
    ASSERT_EQ(RatingOverlay::DisplayedWorldTourTitle(), "Fangrove Legend");
    for (const Line& line : lines)
        EXPECT_TRUE(PassDrewAsWell(line.draw)) << line.what;
}

TEST_P(ImmediateMapTest, TheTreasureAndTheFriendLieUnderTheButton) {
    auto& social = dynamic_cast<FakeSocialService&>(Application::Social());
    social.friends->push_back({"Ada", 1});
    social.boards[BuildSetup(settings.build).GetLeaderboardName(Game::levelIdAfrica)] = {
        {"1", 4321}};
    TreasureQuests::BeginQuest(TreasureQuests::IdBasicAfrica);
    Open("LevelSelect");

    const Vec2 onButton = MapUnits::MakeRect(431, 300, 280, 39).Center();
    // Gives the place in the drawing order, where a smaller number lies further below. If nothing
    // matches, it gives the number of quads.
    const auto firstDrawn = [&](const auto& isIt) {
        const auto& pass = Gui::Quads();
        return std::ranges::find_if(pass, isIt) - pass.begin();
    };
    const auto onAfricasButton = [&](const GuiQuad& quad) {
        return quad.texture->Name().find("button_bar") != std::string::npos &&
               AreaOf(quad).Contains(onButton);
    };
    const auto treasure = [](const GuiQuad& quad) {
        return quad.texture->Name().find("quest_mark") != std::string::npos;
    };
    // Just inside the bottom left of the name, which stands 8 units beside and below the badge.
    const Rect badge = LevelSelector::GetBadgeRect(Game::levelIdAfrica);
    const float s = Rez::BorderedScale();
    const Vec2 inName(badge.XMax() + 12 * s, badge.YMax() + 14 * s);
    const auto friendName = [&](const GuiQuad& quad) {
        return quad.texture->Name().starts_with("fonts/") && AreaOf(quad).Contains(inName);
    };
    const auto buttonAt = firstDrawn(onAfricasButton);
    // Rules out a missing button. A missing treasure or name then fails below by itself, because
    // its place would be the end of the pass and so not before the button.
    ASSERT_LT(buttonAt, std::ssize(Gui::Quads()));
    EXPECT_LT(firstDrawn(treasure), buttonAt);
    EXPECT_LT(firstDrawn(friendName), buttonAt);
}

TEST_P(MapTest, TheOfferIsWrittenAboutItsPointAndTheMeshCoinStaysPut) {
    // Prices are set by a continent's index, one less than its level id. The four add up to the
    // tour's price below: 99,999,999 + 125 + 2,000 + 999,999,999 = 1,100,002,123.
    Persistent::SetContinentPrice(Game::levelIdSouthAmerica - 1, 99'999'999);
    Persistent::SetContinentPrice(Game::levelIdAfrica - 1, 125);
    Persistent::SetContinentPrice(Game::levelIdAsia - 1, 2000);
    Persistent::SetContinentPrice(Game::levelIdAustralia - 1, 999'999'999);
    Open("LevelSelect");
    if (settings.useMeshGUI) {
        // Shows an offer, checks that its price ends to the left of the coin, and returns the
        // coin's centre for comparison.
        const auto coinAndPriceEnd = [this](int levelId) {
            Preview().Show(levelId);
            Settle();
            const Bounds coin = Preview().meshes.coin->WorldBounds();
            EXPECT_LE(Preview().meshes.price->GetRenderer().WorldBounds().Max().x, coin.Min().x)
                << levelId;
            return coin.center;
        };
        // Taken before any offer is shown, so that the coin is held against its first position
        // both for a price of three digits and for one of ten.
        const Vec3 placed = Preview().meshes.coin->WorldBounds().center;
        EXPECT_THAT(coinAndPriceEnd(Game::levelIdAfrica), IsNear(placed));
        EXPECT_THAT(coinAndPriceEnd(Game::levelIdMultilane), IsNear(placed));
        return;
    }
    // Prices up to nine digits keep their scale; the World Tour's ten would pass the panel's
    // edges, and the price shrinks to the panel's width about its point.
    const struct {
        int levelId;
        std::string_view price;
        bool atScale;
    } offers[]{
        {Game::levelIdAfrica, "Price: 125", true},
        {Game::levelIdSouthAmerica, "Price: 99999999", true},
        {Game::levelIdAustralia, "Price: 999999999", true},
        {Game::levelIdMultilane, "Price: 1100002123", false},
    };
    for (const auto& offer : offers) {
        SCOPED_TRACE(offer.price);
        Preview().Show(offer.levelId);
        Settle();
        const float unit = Rez::BorderedScale();
        const Vec2 point = Rez::Vector2From480x320(182.94118F, 248.74509F, true, true, true);
        TextRenderer& text = *Game::GetInstance()->text;
        const Color base = text.baseColor;
        EXPECT_TRUE(PassDrewAsWell([&] {
            text.DrawTextLineSmall(base, point.x, point.y, 0.12F * unit,
                                   Preview().GetDescriptionText(), 0.5F, 1.3F);
        }));
        // The price is centred 6 units left of the offer's point, 71.06 units from the panel's
        // left edge. A centred text can be twice that wide, about 142 units, before it crosses the
        // edge.
        const float panelRoom = 2 * (182.94118F - 6 - 105.882355F) * unit;
        const float width = text.LineWidth(offer.price, 0.12F * unit);
        // Makes sure that each example is the case it stands for: the first three prices must fit
        // at full scale, and the tour's must not.
        ASSERT_EQ(width <= panelRoom, offer.atScale) << width / unit;
        const float scale = 0.12F * unit * std::min(1.0F, panelRoom / width);
        Rect price;
        // The drawing also reports the area that the price took up, which the coin's expected
        // place depends on, so it has to run before the coin is worked out.
        EXPECT_TRUE(PassDrewAsWell([&] {
            price = text.DrawTextLineSmall(base, point.x - 6 * unit, point.y, scale, offer.price,
                                           0.5F, -0.2F);
        }));
        // The coin follows the price: 12 units square, one unit past its end, with its centre half
        // a unit further along y than that of the price. A shrunken price therefore pulls the coin
        // along.
        const Rect coin{price.XMax() + unit, price.Center().y - 6 * unit + 0.5F * unit, 12 * unit,
                        12 * unit};
        EXPECT_TRUE(std::ranges::any_of(Gui::Quads(), [&](const GuiQuad& quad) {
            const Rect drawn = AreaOf(quad);
            return quad.texture->Name() == "interface/coin.png" &&
                   glm::distance(Vec2(drawn.x, drawn.y), Vec2(coin.x, coin.y)) < 0.01F &&
                   std::abs(drawn.width - coin.width) < 0.01F;
        }));
    }
}

TEST_P(ImmediateMapTest, ThePreviewDrawsItsPartsInTheirOrderOverItsFrame) {
    Open("LevelSelect");
    const auto areaOf = [](Rect reference) { return Rez::RectFrom480x320Bordered(reference); };
    const Rect item =
        MenuScreen::Inside(areaOf({109.882355F, 221.49019F, 260.2353F, 54.50981F}), 1.5F);
    const struct {
        int levelId;
        std::string_view button;
        Rect buttonArea;
    } previews[]{
        {Game::levelIdAsia, "interface/button_menu_normal", {270.11765F, 230.24509F, 92, 37}},
        {Game::levelIdNorthAmerica, "interface/button_play_normal", {184.5F, 226.74509F, 111, 44}},
    };
    for (const auto& preview : previews) {
        SCOPED_TRACE(preview.levelId);
        Preview().Show(preview.levelId);
        Settle();
        // The frame, then what the panel shows, in this order.
        const std::pair<std::string_view, Rect> wanted[]{
            {"interface/preview_frame", areaOf({105.882355F, 40, 268.2353F, 240})},
            {"", item},
            {preview.button, areaOf(preview.buttonArea)},
            {"interface/button_back_normal", areaOf({89.882355F, 24, 32, 32})},
        };
        // The search goes on from the last match, so the parts must come in the listed order,
        // though other quads may lie between them. The item has an empty name, which any picture
        // starts with, so its area alone decides. Once a part is missing, the later ones are
        // reported as well.
        auto next = Gui::Quads().begin();
        for (const auto& [picture, area] : wanted) {
            next = std::find_if(next, Gui::Quads().end(), [&](const GuiQuad& quad) {
                const Rect drawn = AreaOf(quad);
                return quad.texture->Name().starts_with(picture) &&
                       glm::distance(Vec2(drawn.x, drawn.y), Vec2(area.x, area.y)) < 0.01F &&
                       glm::distance(Vec2(drawn.width, drawn.height),
                                     Vec2(area.width, area.height)) < 0.01F;
            });
            EXPECT_NE(next, Gui::Quads().end()) << picture;
        }
    }
}

TEST_P(MapTest, TheTreasureIsMarkedWhileItsQuestRuns) {
    TreasureQuests::BeginQuest(TreasureQuests::IdBasicAfrica);
    Open("LevelSelect");
    EXPECT_EQ(TimesShown("quest_mark"), 1);
    // The standing and the picture are checked side by side, so that the mark is known to follow
    // the quest.
    EXPECT_TRUE(LevelStanding::Of(Game::levelIdAfrica).holdsTreasure);
    TreasureQuests::CompleteQuest(Game::levelIdAfrica, TreasureQuests::IdBasicAfrica);
    RunFrames();
    EXPECT_EQ(TimesShown("quest_mark"), 0);
}

/// The immediate path, where the new stars fly to the map.
class RatingDrawingTest : public MapTest {
public:
    struct Drawn {
        std::string panel;
        /// Each place's pictures from the back, beginning with the empty place.
        std::vector<std::vector<std::string>> places;
    };

    /// What the rating overlay drew in the latest GUI pass, after its panel.
    static Drawn RatingOverlayDrawn() {
        Drawn drawn;
        // Interface pictures before the panel belong to the map and are skipped. After it, an
        // empty picture opens a new place and the others join the latest one: star_empty, star,
        // star_empty gives a place with a star and a place without.
        for (const GuiQuad& quad : Gui::Quads()) {
            // A quad may have no texture. It gets an empty name, which the test for interface/
            // below turns away.
            const std::string& name = quad.texture ? quad.texture->Name() : "";
            const std::string picture = std::filesystem::path(name).stem().string();
            if (!name.starts_with("interface/"))
                continue;
            if (picture.starts_with("rating_"))
                drawn = {.panel = picture};
            else if (drawn.panel.empty())
                continue;
            else if (picture.ends_with("_empty"))
                drawn.places.emplace_back(1, picture);
            else if (!drawn.places.empty())
                drawn.places.back().push_back(picture);
        }
        return drawn;
    }

    static std::vector<std::string> PlaceDrawn(const std::string& panel, int place, bool earned) {
        if (panel == "rating_continent")
            return earned ? std::vector<std::string>{"star_empty", "star"}
                          : std::vector<std::string>{"star_empty"};
        if (!earned)
            return {"tour_badge_empty"};
        // Places count from zero and run on through the badges. With five stars to a badge, place
        // 7 is the third star of the second: 7 / 5 + 1 = 2 and 7 % 5 + 1 = 3.
        return {"tour_badge_empty", fmt::format("tour_badge_{}", place / Levels::maxStars + 1),
                fmt::format("stars_{}", place % Levels::maxStars + 1)};
    }
};

INSTANTIATE_TEST_SUITE_P(, RatingDrawingTest, testing::Values(false), MenuFixture::PathName);

TEST_P(RatingDrawingTest, EachPlaceIsDrawnWholeBeforeTheNextSoThatFlyingStarsPassUnderThem) {
    const struct {
        int levelId, score, shown, rating, places;
        std::string panel;
    } levels[]{
        {Game::levelIdAfrica, Game::GetLevelMaxScore(Game::levelIdAfrica) * 4 / 5, 2, 4, 5,
         "rating_continent"},
        {Game::levelIdMultilane, 34100 / 4, 7, 10, 20, "rating_tour"},
    };
    // Both levels show fewer stars than they have earned, so the overlay has new ones to add:
    // places 2 and 3 for Africa, places 7 to 9 for the tour. The assertion guards the ratings that
    // these numbers rest on.
    for (const auto& level : levels) {
        Persistent::ReportHighscore(level.score, level.levelId);
        Persistent::SetDisplayedRating(level.levelId, level.shown);
        ASSERT_EQ(RatingOverlay::ComputeRating(level.levelId), level.rating);
    }
    Open("LevelSelect");

    std::map<std::string, int> framesWithEveryStar;
    ASSERT_TRUE(RunUntil(
        [&] {
            // The checks run inside the condition and so see the animation while it plays, not
            // just its end. A failure ends the wait early, which spares the log the same message
            // from later frames.
            const Drawn drawn = RatingOverlayDrawn();
            for (const auto& level : levels) {
                if (drawn.panel != level.panel)
                    continue;
                EXPECT_THAT(drawn.places, SizeIs(level.places));
                int earned = 0;
                for (int place = 0; place < std::ssize(drawn.places); ++place) {
                    // A new star is not drawn until it begins to grow.
                    const bool shown = drawn.places[place].size() > 1;
                    // The whole list is compared, so a picture that came between an empty place
                    // and its own star, or landed in another place, would fail here.
                    EXPECT_EQ(drawn.places[place], PlaceDrawn(drawn.panel, place, shown))
                        << drawn.panel << " place " << place;
                    EXPECT_TRUE(!shown || place < level.rating) << place;
                    earned += shown ? 1 : 0;
                }
                framesWithEveryStar[drawn.panel] += earned == level.rating ? 1 : 0;
            }
            return HasFailure() || Map().TakesTouches();
        },
        20));
    // Shows that the loop above really met both panels with all their stars, and did not pass for
    // want of anything to check. The map sorts by name, hence the order.
    EXPECT_THAT(framesWithEveryStar,
                ElementsAre(Pair("rating_continent", Gt(0)), Pair("rating_tour", Gt(0))));
}

TEST_P(RatingDrawingTest, HeadersAreWrittenAboveTheMiddleAtTheirScale) {
    // The longest rank, Fangrove Legend, with the continent's rating before it.
    Persistent::ReportHighscore(Game::GetLevelMaxScore(Game::levelIdAfrica), Game::levelIdAfrica);
    // With both levels at their highest score, the two panels appear one after the other, and the
    // tour's carries its longest header.
    Persistent::ReportHighscore(Game::GetLevelMaxScore(Game::levelIdMultilane),
                                Game::levelIdMultilane);
    Open("LevelSelect");
    const struct {
        std::string panel;
        float aboveMiddle;
        std::string text;
    } headers[]{
        {"rating_continent", 32, "A new rating!"},
        {"rating_tour", 92, "Rank: Fangrove Legend"},
    };
    for (const auto& header : headers) {
        SCOPED_TRACE(header.panel);
        ASSERT_TRUE(RunUntil([&] { return RatingOverlayDrawn().panel == header.panel; }));
        const float unit = Rez::BorderedScale();
        TextRenderer& text = *Game::GetInstance()->text;
        EXPECT_TRUE(PassDrewAsWell([&] {
            text.DrawTextLineMedium(1, Screen::Width() / 2,
                                    Screen::Height() / 2 - header.aboveMiddle * unit, 0.14F * unit,
                                    header.text, 0.5F, 0.5F);
        }));
        // Waits for this panel to go before the next is looked for, and in the last round makes
        // sure that the tour's panel closes too.
        ASSERT_TRUE(RunUntil([&] { return RatingOverlayDrawn().panel != header.panel; }));
    }
}

TEST(RatingTest, ScoresEarnStarsAndStarsFillBadges) {
    TestRuntime test;
    test.Build([] { AddController({.build = BuildSettings::Offline()}); });
    const struct {
        int levelId, score, rating, badge, stars;
    } cases[]{
        {1, 199, 0, 0, 0},   {1, 200, 1, 0, 1},    {1, 999, 4, 0, 4},  {1, 1000, 5, 0, 5},
        {5, 99999, 5, 0, 5}, {0, 0, 0, 0, 0},      {0, 2100, 5, 0, 5}, {0, 3000, 6, 1, 1},
        {0, 8525, 10, 1, 5}, {0, 99999, 20, 3, 5},
    };
    // The order of the cases matters, as they share one runtime. Scores climb within a level, so
    // that a later one is not hidden by a better one before it. The continents come before the
    // tour because they expect badge 0, which holds until a tour rating is displayed.
    for (const auto& [levelId, score, rating, badge, stars] : cases) {
        SCOPED_TRACE(score);
        Persistent::ReportHighscore(score, levelId);
        EXPECT_EQ(RatingOverlay::ComputeRating(levelId), rating);
        // The rank is taken from the displayed rating, not from the score, so it must be set
        // first. Ratings 1 to 5 fill badge 0 and 6 starts badge 1 with a single star; 20 is badge
        // 3 with five.
        Persistent::SetDisplayedRating(levelId, rating);
        EXPECT_EQ(LevelSelector::GetDisplayedWorldTourRank(), badge);
        EXPECT_EQ(LevelStanding::Of(levelId).stars, stars);
    }
}

} // namespace
} // namespace fangrove
