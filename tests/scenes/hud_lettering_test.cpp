/*
 * Plays to a moment of a level, repeats the display's drawing calls with positions and scales
 * worked out here, and looks for the same quads in the GUI pass that the game drew. The fixture
 * sets the window's size and opens a black scene; a test then brings the level to the overlay it
 * wants, reads timers and creature values from the running game, and hands a list of Draw items to
 * ExpectDrawn. Lines within one item must follow one another in the pass. Where the order of
 * separate parts matters, their places in one saved pass are compared.
 */
#include "game/persistent.h"
#include "game/rez.h"
#include "game/treasure_quests.h"
#include "gameplay/walker/camera_control.h"
#include "gui/text_renderer.h"
#include "platform/core/text.h"
#include "playtest/player/simulated_player.h"
#include "scenes/menu_fixture.h"
#include "screens/level/in_game_on_gui_elements.h"
#include "screens/level/level_layout.h"

#include <gmock/gmock.h>

namespace fangrove {
namespace {

using enum TextKey;

// An index as OpenContinent takes it, counted from 0, so the display's texts for this continent
// are those numbered 2, such as INGAME_CONTINENT2_DIFFICULTY.
constexpr int southAmerica = 1;
constexpr int africa = 2;

/// A line of the GUI pass, or a few that follow one another, as the test works them out.
struct Draw {
    std::string what;
    std::function<void()> draw;
    /// In canvas units: a few items hang from a line's edge, which the box places to a few
    /// hundredths.
    float tolerance = 0.005F;
};

/// Plays the GUI pass in each language, on a 3:2 screen and on a wider one.
class HudLettering : public testing::TestWithParam<std::tuple<Release, PixelSize>>,
                     public TestRuntime {
protected:
    // The size is set before the frames run and the scene opens, because the display's positions
    // and scales follow the size of the screen.
    HudLettering() {
        window.size = std::get<1>(GetParam());
        RunFrames();
        OpenBlackScene(runtime, settings);
    }
    // An error logged at any time during a test fails it, even where the lines drawn are right.
    ~HudLettering() override { EXPECT_THAT(log.errors, testing::IsEmpty()); }

    static OverlayScreen& Hud() { return LevelPlayer::LevelScreen(); }
    static TextRenderer& Letters() { return *Game::GetInstance()->text; }
    static std::string Text(TextKey key) { return Game::LocalizedText(key); }
    static std::string Text(TextKey key, TextArgument argument) {
        return FormatText(Text(key), {argument});
    }
    // Turns units of a 480 by 320 canvas into pixels. The flags choose the edges that x and y are
    // counted from, so P(2, 2, false, false) lies 2 units in from the lower right corner.
    static Vec2 P(float x, float y, bool left, bool top, bool bordered = false) {
        return Rez::Vector2From480x320(x, y, left, top, bordered);
    }
    static void Coin(Rect area) { Gui::DrawTexture(area, Hud().onGUIElements->coinTex); }

    /// South America, walking towards its spider, whose name is the longest of all.
    void OpenBeforeTheSpider() {
        OpenContinent(runtime, settings, southAmerica);
        const auto events = Scene::FindAll<SnakeEvent>();
        CameraControl& walker = *Scene::Find<CameraControl>();
        // Picks the first spider event, and takes for granted that the continent has one.
        walker.encounter = *std::ranges::find(events, true, &SnakeEvent::isSpiderEvent);
        // Starts 0.15 of the round before the spider. Repeat wraps values below zero, so a spider
        // at 0.1 gives a start at 0.95 rather than -0.05.
        walker.startPosition = Repeat(walker.encounter->location - 0.15F, 1.0F);
        walker.snakeChance = 0;
    }

    static void ExpectDrawn(const std::vector<Draw>& draws) { ExpectDrawn(Gui::Quads(), draws); }

    // Takes a pass saved earlier, for a moment that may have gone by when it is checked. The
    // tolerance is turned from canvas units into pixels: 0.005 at a scale of 2 is 0.01 pixels.
    static void ExpectDrawn(const std::vector<GuiQuad>& pass, const std::vector<Draw>& draws) {
        for (const Draw& draw : draws)
            EXPECT_TRUE(
                MenuFixture::DrewAsWell(pass, draw.draw, draw.tolerance * Rez::BorderedScale()))
                << draw.what;
    }

    const SceneSettings settings{BuildSettings::Offline(std::get<0>(GetParam())), false};
    const float S = Rez::BorderedScale();
    SimulatedPlayer player{runtime, {.reactionTime = 0.12F}};
};

// Two languages and two sizes make four runs of each test.
INSTANTIATE_TEST_SUITE_P(
    Played, HudLettering,
    testing::Combine(testing::Values(Release::IOS_Itunes_Pro_English,
                                     Release::IOS_Itunes_Pro_Chinese),
                     testing::Values(PixelSize{960, 640}, PixelSize{1280, 640})),
    [](const auto& param) {
        // Gives names such as English_960x640, as a test's name may hold only letters, digits and
        // underscores.
        const PixelSize size = std::get<1>(param.param);
        return fmt::format("{}_{}x{}",
                           std::get<0>(param.param) == Release::IOS_Itunes_Pro_English ? "English"
                                                                                       : "Chinese",
                           size.width, size.height);
    });

TEST_P(HudLettering, AFleeKeepsEveryLineOfTheDisplayAtItsOwnScale) {
    // Five digits here and six for the points below, so that both numbers are written with a
    // thousands comma.
    Persistent::SetMoney(12345);
    OpenBeforeTheSpider();
    Game::GetInstance()->AwardPoints(123456);
    player.level.Flee();
    player.hand.Wait(1.4);
    ASSERT_EQ(Hud().CurrentOverlay(), OverlayType::ChickenPaused);
    const Creature& spider = LevelPlayer::Opponent();
    ASSERT_LT(spider.GetTimeApproached(), 3);

    TextRenderer& text = Letters();
    // Read from the overlay's own timer rather than taken as the 1.4 seconds waited, so that the
    // expected height fits the frame that was drawn.
    const float sinceFlee = Hud().State().overlay.overlayFadeInTimer;
    // A flee text starts 80 units down once its delay is over and reaches the top edge 2.5 seconds
    // later. With the timer at 1.4, the first text has risen 0.56 of the way, to 35.2, and the
    // second, delayed by a second, 0.16 of the way, to 67.2.
    const auto flee = [&](const std::string& line, float delay) {
        const float rise = Clamp01((sinceFlee - delay) / 2.5F);
        const Vec2 at = P(240, 80 - 80 * rise, true, true);
        // The line and its place are copied, since the drawing runs after this call has ended.
        return [&text, line, at, this] {
            text.DrawTextLineMedium(1, at.x, at.y, S * 0.5F * 0.35F, line, 0.5F, 1);
        };
    };
    const Vec2 score = P(8, 4, false, true);
    const Vec2 money = P(2, 2, false, false);
    ExpectDrawn({
        {"the score after its suffix",
         [&] {
             // Drawn first because its width places the score, which ends 2 units to the left of
             // it.
             const Rect suffix = text.DrawTextLineSmall(
                 1, score.x, score.y + 8 * S, S * 0.5F * 0.25F, Text(INGAME_POINTSSUFFIX), 1, 0);
             text.DrawTextLineLarge(1, score.x - suffix.width - 2 * S, score.y, S * 0.5F * 0.5F,
                                    "123,456", 1, 0);
         }},
        // Lifted 3 units for the comma's tail.
        {"the balance and its coin",
         [&] {
             // Leaves 24 units at the right for the coin, which starts one unit after the text.
             const float x = money.x - 24 * S;
             text.DrawTextLineMedium(1, x, money.y - 3 * S, 0.24F * S, "12,345", 1, 1);
             Coin({x + S, money.y - 24 * S + 0.5F * S, 24 * S, 24 * S});
         }},
        {"the first flee text", flee(Text(OVERLAY_TOOEARLYCHICKEN1_TEXT), 0)},
        {"the second flee text",
         flee(Text(OVERLAY_TOOEARLYCHICKEN2_FORMAT, spider.GetScoreMultiplier()), 1)},
        {"the creature's title and the difficulty",
         [&] {
             // The step between the lines shrinks with their scale: 36 * 0.6 puts the second 21.6
             // units below the first.
             const Vec2 top = P(240, 8, true, true);
             const float s = 0.6F * S;
             text.DrawTextLineMedium(1, top.x, top.y, 0.2625F * s,
                                     Game::GetCreatureTypeNameSingular(spider.GetCreatureTypeId()),
                                     0.5F, 0);
             text.DrawTextLineMedium(1, top.x, top.y + 36 * s, 0.2625F * s,
                                     Text(INGAME_CONTINENT2_DIFFICULTY), 0.5F, 0);
         }},
    });
}

TEST_P(HudLettering, ACatchsBoxWritesItsLinesOverItsButtonsAtTheLinesScale) {
    // No reflex of this catch's earns an achievement, whose announcement would hold the box.
    Persistent::ReportReactionDelay(0.01F);
    // Taken after the reaction is recorded, so that whatever the record earns counts as had before
    // the catch.
    Game::GetInstance()->Achievements().TakeStock();
    Persistent::SetMoney(12345);
    OpenBeforeTheSpider();
    player.level.Fight();
    const Creature& spider = LevelPlayer::Opponent();
    const auto alongBox = [](float y) { return Rez::Vector2From480x320(85, y, true, true, true); };
    TextRenderer& text = Letters();
    const float lineScale = S * 0.5F * 0.315F;
    // Gives back the area written, from which a suffix or a coin beside the line is placed.
    const auto write = [&](const std::string& line, Vec2 at, Vec2 justify) {
        return text.DrawTextLineMedium(1, at.x, at.y, lineScale, line, justify.x, justify.y);
    };
    const std::string quality = FormatThousands(spider.ComputePointAwardRatio() * 100);

    player.hand.Wait(0.5);
    const float shouted = Hud().State().overlay.overlayFadeInTimer;
    ExpectDrawn({{"the shout-out and the catch's quality", [&] {
                      const float r = 0.5F * Clamp01(shouted) + 0.5F;
                      const Vec2 middle = P(240, 160, true, true);
                      const float y = middle.y - r * 0.25F * Screen::Height();
                      const float scale = r * S * 0.5F * 2 * 0.315F;
                      const std::string& praise = Hud().Frame().overlay.shoutout;
                      text.DrawTextLineMedium(1, middle.x, y, scale, praise, 0.5F, 0.5F);
                      // The step follows the scale, so the two lines keep their proportions as
                      // they grow: 40.32 units apart at full size, 30.24 at 0.75.
                      text.DrawTextLineMedium(1, middle.x, y + 128 * scale, scale,
                                              " (" + quality + "%)", 0.5F, 0.5F);
                  }}});

    // Waited out, not tapped through, so that the award's "+" is still there.
    player.level.skill.hurries = false;
    player.level.HurryOverlay();
    const int coins = Hud().player->GetCachedSnakeAward();
    ASSERT_GT(coins, 0);
    // The height from which the box's lines are counted, 21.5 units apart. The header lies at boxY
    // + 100, and the three rows at boxY + 132.25, 153.75 and 175.25.
    const float B = LevelLayout::boxY + 121.5F;
    const float L = 21.5F;
    // The name starts at the left margin and the value ends at 273. The value's area is returned
    // so that the score's suffix can hang from it.
    const auto row = [&](const std::string& name, const std::string& value, float y) {
        write(name, alongBox(y), {0, 0.5F});
        return write(value, Rez::Vector2From480x320(273, y, true, true, true), {1, 0.5F});
    };
    constexpr float boxPlacement = 0.05F;
    const Rect retry = Hud().RetryButton().GetRect();
    const Vec2 onward = Hud().ContinueButton().GetRect().Center();
    const Vec2 money = P(2, 2, false, false);
    ExpectDrawn({
        {"Continue's caption, then Retry, its price, coin and caption, then the header",
         [&] {
             text.DrawTextLineSmall(1, onward.x, onward.y, 0.13F * S, Text(OVERLAY_CONTINUEBUTTON),
                                    0.5F, 0.5F);
             Gui::DrawTexture(retry, Hud().onGUIElements->retryButton.normal);
             // Centred 6 units left of the button's middle to make room for the 12-unit coin,
             // which is placed from the price's right end.
             const Rect price =
                 text.DrawTextLineSmall(1, retry.Center().x - 6 * S, retry.Center().y, 0.12F * S,
                                        std::to_string(Game::GetUndoPrice()), 0.5F, 0);
             Coin({price.XMax() + S, price.Center().y - 6 * S + 0.5F * S, 12 * S, 12 * S});
             text.DrawTextLineSmall(1, retry.Center().x, retry.Center().y, 0.12F * S,
                                    Text(OVERLAY_RETRYBUTTON), 0.5F, 1.1F);
             write(Text(OVERLAY_SERUM_HEADER), alongBox(B - L), {0, 0.5F});
         }},
        {"the danger's row",
         [&] {
             row(Text(OVERLAY_SERUM_RAGE_FORMAT, spider.GetCreatureBaseTypeName()),
                 FormatThousands(spider.ComputePointAward(spider.GetRiskAlpha(), 1)), B + 0.5F * L);
         }},
        {"the fear factor's row",
         [&] {
             row(Text(OVERLAY_SERUM_FEARFACTOR), FormatOneDecimal(spider.GetScoreMultiplier()),
                 B + 1.5F * L);
         }},
        {"the score's row, its points below the value's end",
         [&] {
             const Rect value = row(Text(OVERLAY_SERUM_SCORE_FORMAT, quality),
                                    FormatThousands(spider.ComputeFullPointAward()), B + 2.5F * L);
             // Hangs from the value's lower right corner, so it moves with the width of the number
             // and takes the wider tolerance.
             text.DrawTextLineSmall(1, value.XMax(), value.YMax(), 0.75F * lineScale,
                                    Text(OVERLAY_SERUM_POINT_SUFFIX), 0, 1);
         },
         boxPlacement},
        {"the reaction",
         [&] {
             // Seconds become whole milliseconds, so 0.234 is written as 234. The x of 85 counts
             // from the right edge here, and the text ends there.
             write(
                 Text(OVERLAY_SERUM_REACTION_FORMAT, RoundToInt(spider.GetReactionDelay() * 1000)),
                 Rez::Vector2From480x320(85, LevelLayout::boxY + 20, false, true, true), {1, 0});
         }},
        {"the coin count and its coin",
         [&] {
             const Vec2 corner =
                 Rez::Vector2From480x320(85, LevelLayout::boxY - 20, false, true, true);
             // Ends 16 units short of the right margin, which is the coin's width, and 20 units
             // above the box's lower edge.
             const Rect count =
                 write(Text(OVERLAY_COINCOUNT_FORMAT, coins),
                       {corner.x - 16 * S, corner.y + LevelLayout::boxH * S}, {1, 1});
             Coin({count.XMax() + S, count.Center().y - 8 * S + 0.5F * S, 16 * S, 16 * S});
         },
         boxPlacement},
        {"the award's \"+\" and its coin",
         [&] {
             const float x = money.x - 16 * S;
             const float y = Screen::Height() / 2;
             text.DrawTextLineMedium(1, x, y, 0.16F * S, "+" + FormatThousands(coins), 1, 1);
             Coin({x + S, y - 16 * S + 0.5F * S, 16 * S, 16 * S});
         }},
        {"the balance, which ends short of Continue where it would reach it",
         [&] {
             const float x = money.x - 24 * S;
             // The award is already in the balance, so the number shown is the starting money plus
             // the coins.
             const std::string balance = FormatThousands(12345 + coins);
             const float room = x - Hud().ContinueButton().GetRect().XMax();
             // Shrinks the line but does not enlarge it: a width of 150 in a room of 120 gives 0.8
             // of the scale, while a width of 90 keeps it whole.
             const float scale =
                 0.24F * S * std::min(1.0F, room / text.LineWidth(balance, 0.24F * S));
             text.DrawTextLineMedium(1, x, money.y - 3 * S, scale, balance, 1, 1);
         }},
    });
}

TEST_P(HudLettering, AMapsBoxLaysItsCrossOverTheMapAndItsLinesOverTheCross) {
    constexpr float location = 0.3F;
    TreasureQuests::BeginQuest(TreasureQuests::IdBasicAfrica);
    // Set after the quest has begun, so that this place holds whatever place the quest began with.
    Prefs::SetFloat("TreasureQuestLocation", location);
    OpenContinent(runtime, settings, africa);
    // With no encounter ahead, no creature comes between the walk and the click on the map button.
    Scene::Find<CameraControl>()->encounter = nullptr;
    RunFrames();
    player.hand.Click(Hud().MapButton());
    player.level.HurryOverlay();
    ASSERT_EQ(Hud().CurrentOverlay(), OverlayType::MapShown);

    using namespace LevelLayout;
    const InGameOnGUIElements& pictures = *Hud().onGUIElements;
    TextRenderer& text = Letters();
    const auto line = [&](const std::string& words, float y) {
        const Vec2 at = Rez::Vector2From480x320(85, y, true, true, true);
        text.DrawTextLineMedium(1, at.x, at.y, S * 0.5F * 0.315F, words, 0, 0.5F);
    };
    // On an ellipse around the map's middle, from the top counter-clockwise.
    const float angle = 2 * pi * (location + 0.25F);
    // At 0.3 the angle is 0.55 of a turn, or 198 degrees: the cosine moves the cross 68.5 units
    // left and the sine 15.8 down, as y grows downwards. The rectangle is placed by its corner, so
    // 16, half the cross, is taken off both ways.
    const Rect cross = Rez::RectFrom480x320Bordered(
        boxX + boxW / 2 + 26 - 16 - 14.71875F + 72 * std::cos(angle),
        boxY + boxH / 2 + 16 - 16 - 16.625F - 51 * std::sin(angle), 32, 32, true, true);
    const std::string continent = Game::GetLevelName(Levels::levelIdAfrica);
    const float L = 21.5F;

    // Both searches use one copy of the pass, so that the places they find can be compared.
    const std::vector<GuiQuad> pass = Gui::Quads();
    const float pixels = 0.005F * S;
    const std::optional<std::size_t> map = MenuFixture::FindDrawn(
        pass,
        [&] { Gui::DrawTexture(Rez::RectFrom480x320Bordered(box), pictures.treasureMapOverlay); },
        pixels);
    // The cross and the four lines are sought as one run, which pins their order. The map is
    // sought apart, as other quads may lie between it and the cross.
    const std::optional<std::size_t> crossAndLines = MenuFixture::FindDrawn(
        pass,
        [&] {
            Gui::DrawTexture(cross, pictures.treasureMarkingCross);
            line(Text(OVERLAY_MAPSHOWN_HEADER1), boxY + L);
            line(Text(OVERLAY_MAPSHOWN_HEADER2_FORMAT, continent), boxY + 2 * L);
            line(Text(OVERLAY_MAPSHOWN_FOOTER1), boxY + boxH - 2 * L);
            line(Text(OVERLAY_MAPSHOWN_FOOTER2), boxY + boxH - L);
        },
        pixels);
    ASSERT_TRUE(map) << "the map";
    ASSERT_TRUE(crossAndLines) << "the cross, then the header and the footer";
    // What is drawn later covers what was drawn earlier, so the map must have the lower place.
    EXPECT_LT(*map, *crossAndLines);
}

TEST_P(HudLettering, AnAnnouncementWritesItsLinesAcrossItsRibbon) {
    // The catch is the tenth, and earns an achievement; no reflex of the catch's earns another.
    for (int caught = 1; caught < 10; ++caught)
        Persistent::ReportCreatureTypeCaught(Levels::anyCreatureType);
    Persistent::ReportReactionDelay(0.01F);
    const auto& achievements = Game::GetInstance()->Achievements().achievements;
    Game::GetInstance()->Achievements().TakeStock();
    // Kept from before the catch, to tell an achievement that the catch earns from one already
    // had.
    std::vector<float> before;
    for (const auto& achievement : achievements)
        before.push_back(achievement->ComputeRatio());
    OpenBeforeTheSpider();
    player.level.Fight();
    // The first one earned is announced first.
    std::size_t first = 0;
    // Passes over those already full before the catch and those still short after it. One that
    // goes from 0.9 to 1 ends the search.
    while (first < achievements.size() &&
           (before[first] >= 1 || achievements[first]->ComputeRatio() < 1))
        ++first;
    ASSERT_LT(first, achievements.size());
    const Achievement& earned = *achievements[first];

    TextRenderer& text = Letters();
    // The width is 0 because only the band's height and its place from the top are used.
    const Rect band = Rez::RectFrom480x320Bordered(0, 48, 0, 96, true, true);
    // While the lines rest in the middle.
    const float x = 0.5F * Screen::Width();
    const float y = band.Center().y - 8 * S;
    const auto title = [&] {
        text.DrawTextLineMedium(1, x, y, 0.16F * S, earned.title, 0.5F, 0.5F);
    };
    // The three lines share one y and differ in their justification, which counts in line heights:
    // 2.5 puts the header from 2.5 to 1.5 above y, and -1.5 puts the award from 1.5 to 2.5 below
    // it.
    const auto header = [&] {
        text.DrawTextLineSmall(1, x, y, 0.12F * S, Text(ACHIEVEMENT_HEADER), 0.5F, 2.5F);
    };
    // Facing the player, until it begins to turn half a second later.
    const std::vector<TexturePtr>& coins = Hud().onGUIElements->coinTexes;
    const auto award = [&] {
        const Rect line = text.DrawTextLineMedium(
            1, x - 8 * S, y, 0.16F * S, "+" + std::to_string(earned.coinAward), 0.5F, -1.5F);
        // The remainder keeps the index in range: it is 7 with twelve pictures, and would be 2
        // with five.
        Gui::DrawTexture({line.XMax() + S, line.Center().y - 8 * S + 0.5F * S, 16 * S, 16 * S},
                         coins.at(7 % coins.size()));
    };

    // The first frame in which the title rests.
    const float pixels = 0.005F * S;
    // Declared outside the condition, so that the frame that met it is kept for the checks below.
    std::vector<GuiQuad> pass;
    ASSERT_TRUE(RunUntil(
        [&] {
            pass = Gui::Quads();
            return MenuFixture::DrewAsWell(pass, title, pixels);
        },
        20));
    ExpectDrawn(pass, {{"the header", header},
                       {"the title", title},
                       {"the award and its coin", award},
                       {"the header, the title and the award, in that order", [&] {
                            // The same three once more as one run, since the single checks say
                            // nothing of their order.
                            header();
                            title();
                            award();
                        }}});

    // The ribbon, across the screen and under the lines.
    const Color32 ribbonColor = Color32::From(Hud().onGUIElements->achievementsBackgroundColor);
    // Known by its area and the colour of its first pixel, since it bears no text to look for.
    const auto ribbon = std::ranges::find_if(pass, [&](const GuiQuad& quad) {
        const Rect area = MenuFixture::AreaOf(quad);
        const auto near = [&](Vec2 a, Vec2 b) { return glm::distance(a, b) < pixels; };
        return near({area.x, area.y}, {0, band.y}) &&
               near({area.width, area.height}, {Screen::Width(), band.height}) &&
               quad.texture->TakePixels().At(0, 0) == ribbonColor;
    });
    ASSERT_NE(ribbon, pass.end()) << "the ribbon";
    // A header that is not found counts as place 0, and no place is below 0, so the check fails
    // then too.
    EXPECT_LT(ribbon - pass.begin(), MenuFixture::FindDrawn(pass, header, pixels).value_or(0));
}

} // namespace
} // namespace fangrove
