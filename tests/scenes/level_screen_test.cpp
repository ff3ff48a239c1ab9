#include "game/persistent.h"
#include "game/rez.h"
#include "game/treasure_quests.h"
#include "gameplay/walker/camera_control.h"
#include "gui/text_renderer.h"
#include "platform/core/text.h"
#include "playtest/player/simulated_player.h"
#include "scenes/button_layout.h"
#include "screens/level/level_layout.h"
#include "support/test_runtime.h"

#include <gmock/gmock.h>

namespace fangrove {
namespace {

using testing::HasSubstr;
using testing::Not;
using enum EncounterRecord::State;

constexpr int northAmerica = 0;
constexpr int southAmerica = 1;
constexpr int africa = 2;

/// Reads the letters that the GUI pass drew back from their cells in the font maps.
std::string ImmediateText() {
    std::string text;
    for (const GuiQuad& quad : Gui::Quads()) {
        if (!quad.texture->Name().starts_with("fonts/map_"))
            continue;
        const int cell = RoundToInt(quad.uv.x * 6) * 15 + 14 - RoundToInt(quad.uv.y * 15);
        text += '!' + cell == '\'' ? ' ' : static_cast<char>('!' + cell);
    }
    return text;
}

std::string MeshText() {
    std::string text;
    for (const BitmapMeshText* mesh : Scene::FindAll<BitmapMeshText>())
        text += mesh->Text;
    return text;
}

std::string Text(TextKey key, TextArgument argument = 0) {
    return FormatText(Game::LocalizedText(key), {argument});
}

bool IsSounding(std::string_view sound) {
    return Scene::FindObject(sound)->Get<AudioSource>().IsPlaying();
}

/// Plays real continents by the pointer. The parameter says whether they draw with meshes.
class LevelScreen : public testing::TestWithParam<bool>, public TestRuntime {
protected:
    LevelScreen() { OpenBlackScene(runtime, settings); }
    ~LevelScreen() override {
        EXPECT_THAT(log.errors, testing::IsEmpty());
        EXPECT_THAT(log.warnings, testing::IsEmpty());
    }

    static OverlayScreen& Hud() { return LevelPlayer::LevelScreen(); }
    static const RunState& Run() { return Game::GetInstance()->Run(); }
    static EncounterRecord::State FirstIcon() { return Hud().Frame().icons[0].state; }
    static Color BaseColor() { return Game::GetInstance()->text->baseColor; }

    /// All the words on the screen. The other drawing path must show none.
    static std::string Words() {
        EXPECT_EQ(GetParam() ? ImmediateText() : MeshText(), "");
        return GetParam() ? MeshText() : ImmediateText();
    }

    /// How many times a picture of the interface is on the screen, in either path.
    static int Showing(std::string_view name) {
        const TexturePtr picture = Assets::LoadTexture(fmt::format("interface/{}", name));
        auto count = std::ranges::count(Gui::Quads(), picture, &GuiQuad::texture);
        for (const Renderer* renderer : Scene::FindAll<Renderer>())
            if (renderer->MaterialCount() > 0 && renderer->SharedMaterial()->texture == picture)
                ++count;
        return static_cast<int>(count);
    }

    void Open(int continent) { OpenContinent(runtime, settings, continent); }

    /// Stands still in Africa, with its treasure at 0.01 and no creature about.
    void StandWithMap(float position) {
        TreasureQuests::BeginQuest(TreasureQuests::IdBasicAfrica);
        Prefs::SetFloat("TreasureQuestLocation", 0.01F);
        Open(africa);
        Scene::Find<CameraControl>()->startPosition = position;
        Scene::Find<CameraControl>()->encounter = nullptr;
        RunFrames();
    }

    /// Saves a reaction that no catch will beat, so that none earns an achievement.
    static void HaveReflexAchievements() {
        Persistent::ReportReactionDelay(0.01F);
        Game::GetInstance()->Achievements().TakeStock();
    }

    double SecondsUntil(const std::function<bool()>& condition) {
        const double start = Time::Now();
        hand.WaitUntil(condition, "the test's condition");
        return Time::Now() - start;
    }

    const SceneSettings settings{BuildSettings::Offline(), GetParam()};
    SimulatedPlayer player{runtime, {.reactionTime = 0.12F}};
    Hand& hand = player.hand;
    LevelPlayer& level = player.level;
};

INSTANTIATE_TEST_SUITE_P(Played, LevelScreen, testing::Bool(),
                         [](const auto& path) { return path.param ? "Mesh" : "Immediate"; });

TEST_P(LevelScreen, ACatchUnfoldsOnScheduleAndScoresOnContinue) {
    HaveReflexAchievements();
    Open(northAmerica);
    level.Fight();
    const Creature& creature = LevelPlayer::Opponent();
    const int points = RoundToInt(creature.ComputeFullPointAward());
    const int coins = Persistent::GetMoney();
    ASSERT_EQ(Hud().CurrentOverlay(), OverlayType::OutcomeWon);
    ASSERT_GT(coins, 0);
    EXPECT_LT(Camera::Main().fieldOfView, 25);
    EXPECT_THAT(Words(), HasSubstr(fmt::format("({}%)", RoundToInt(points / 2.0F))));

    hand.Click(Screen::Size() / 2.0F);
    hand.Wait(1.6);
    EXPECT_THAT(Words(), HasSubstr(Text(TextKey::OVERLAY_SERUM_HEADER)));
    EXPECT_THAT(Words(), Not(HasSubstr(Text(TextKey::OVERLAY_SERUM_FEARFACTOR))));
    EXPECT_EQ(Hud().Frame().balance, "0");

    hand.WaitUntil([] { return Hud().ContinueButton().IsEnabled(); }, "Continue");
    const float itemsAndCount = 2.5F + static_cast<float>(coins) / 10;
    EXPECT_NEAR(Hud().State().overlay.BoxTime(), itemsAndCount + 1.5F, 0.05);
    EXPECT_THAT(Words(), HasSubstr(Text(TextKey::OVERLAY_SERUM_REACTION_FORMAT,
                                        RoundToInt(creature.GetReactionDelay() * 1000))));
    EXPECT_THAT(Words(), HasSubstr(Text(TextKey::OVERLAY_COINCOUNT_FORMAT, coins)));
    EXPECT_EQ(Hud().State().money.playedMoneyCount, coins);
    EXPECT_EQ(Hud().Frame().balance, std::to_string(coins));
    EXPECT_LT(Hud().Frame().retryButton.captionColor.r, BaseColor().r) << "a catch is kept";
    EXPECT_EQ(Run().gameScore, 0);

    level.Continue();
    hand.Wait(0.5);
    EXPECT_EQ(Run().gameScore, points);
    EXPECT_THAT(Words(), HasSubstr(std::to_string(points)));
    EXPECT_EQ(Showing("encounter_success"), 1);
    EXPECT_EQ(Showing("danger"), 0);
    EXPECT_FLOAT_EQ(Camera::Main().fieldOfView, 28.5F);
}

TEST_P(LevelScreen, AnInstantFleeIsFreeAndTheFifthOtherOneLetsTheCreatureEscape) {
    Open(northAmerica);
    level.WalkToCombat();
    hand.Lift();
    hand.Wait(0.5);
    EXPECT_EQ(Hud().CurrentOverlay(), OverlayType::None);
    EXPECT_THAT(Words(), HasSubstr("2x"));

    for (const std::string_view multiplier : {"1.5", "1", "0.5", "0.1"}) {
        level.Flee();
        hand.Wait(1.2);
        EXPECT_THAT(Words(), HasSubstr(Text(TextKey::OVERLAY_TOOEARLYCHICKEN1_TEXT)));
        EXPECT_THAT(Words(), HasSubstr(Text(TextKey::OVERLAY_TOOEARLYCHICKEN2_FORMAT, multiplier)));
        EXPECT_EQ(FirstIcon(), Empty);
    }

    level.Flee();
    EXPECT_NEAR(SecondsUntil([] { return Hud().ContinueButton().IsEnabled(); }), 2.5, 0.06);
    EXPECT_THAT(Words(), HasSubstr(Text(TextKey::OVERLAY_ESCAPED_LINE1)));
    EXPECT_EQ(Showing("encounter_fail"), 1);
    EXPECT_EQ(Showing("serum"), 2);
}

TEST_P(LevelScreen, ABiteTakesItsDoseOnContinueAndThreeLoseTheLevel) {
    Open(northAmerica);
    level.GetBitten();
    level.HurryOverlay();
    EXPECT_THAT(Words(), HasSubstr(Text(TextKey::OVERLAY_BITTEN_HADSERUM)));
    EXPECT_FLOAT_EQ(Camera::Main().fieldOfView, 28.5F);
    EXPECT_EQ(Showing("serum"), 2);
    level.Continue();
    hand.Wait(0.6);
    EXPECT_EQ(Showing("serum"), 1);

    level.GetBitten();
    level.Continue();
    level.GetBitten();
    level.HurryOverlay();
    EXPECT_THAT(Words(), Not(HasSubstr(Text(TextKey::OVERLAY_BITTEN_HADSERUM))));
    level.Continue();

    // The tip is for a player who caught nothing, and holds the button back.
    EXPECT_NEAR(SecondsUntil([] { return Hud().ContinueButton().IsEnabled(); }), 4, 0.06);
    EXPECT_THAT(Words(), HasSubstr(Text(TextKey::OVERLAY_LEVELLOST_TIP)));
    EXPECT_FALSE(Hud().RetryButton().IsEnabled());
    hand.Click(Hud().ContinueButton());
    hand.WaitUntil([] { return Hud().IsModal(); }, "the fade");
    EXPECT_NEAR(SecondsUntil([] { return !LevelPlayer::IsInLevel(); }), 0.25, 0.03);
    EXPECT_TRUE(Game::GetInstance()->IsLevelSelection());
}

TEST_P(LevelScreen, ARetryNeedsItsCoinsAndTakesTheBiteBack) {
    Persistent::SetMoney(Game::GetUndoPrice() - 1);
    Open(northAmerica);
    level.GetBitten();
    level.HurryOverlay();
    const Color usual = Hud().Frame().balanceColor;
    hand.Click(Hud().RetryButton());
    EXPECT_NE(Hud().Frame().balanceColor, usual);
    EXPECT_EQ(Hud().Frame().retryButton.captionColor, BaseColor()) << "too dear, so it keeps still";
    hand.Wait(2);
    EXPECT_EQ(Hud().CurrentOverlay(), OverlayType::OutcomeBitten);
    EXPECT_EQ(Persistent::GetMoney(), Game::GetUndoPrice() - 1);

    Game::AwardMoney(1);
    const Color pulse = Hud().Frame().retryButton.captionColor;
    hand.Wait(0.375);
    EXPECT_NE(Hud().Frame().retryButton.captionColor, pulse) << "paid for, so it pulses";
    hand.Click(Hud().RetryButton());
    hand.Click(Hud().ContinueButton().GetRect().Center());
    hand.Wait(1);
    EXPECT_EQ(Hud().CurrentOverlay(), OverlayType::None);
    EXPECT_EQ(Persistent::GetMoney(), 0);
    EXPECT_EQ(Run().encounters, 0);
    EXPECT_EQ(FirstIcon(), Empty);
    EXPECT_EQ(Showing("serum"), 2);
    EXPECT_EQ(Persistent::GetCreatureBiteCount(), 1);
}

TEST_P(LevelScreen, ABoxButtonLooksPressedForAsLongAsItIsHeld) {
    StandWithMap(0);
    hand.Click(Hud().MapButton());
    level.HurryOverlay();
    const auto looksPressed = [] {
        if (GetParam())
            return Hud().meshGUI->outcomeContinueButton.button->quad->atlas.atlasTile.y == 1;
        return Showing("button_continue_pressed") == 1;
    };
    hand.Hold(Hud().ContinueButton().GetRect().Center());
    for (int frame = 0; frame < 3; ++frame) {
        hand.Step();
        EXPECT_TRUE(looksPressed());
    }
    hand.Hold({0, 0});
    hand.Step();
    EXPECT_FALSE(looksPressed());
}

TEST_P(LevelScreen, WinningShowsTheComboThenTheAwardThenTheMap) {
    Open(southAmerica);
    for (int caught = 1; caught <= Game::EncountersLimit; ++caught) {
        level.Fight();
        level.HurryOverlay();
        const std::string combo = Text(TextKey::OVERLAY_SERUM_COMBO_NAME_FORMAT, caught);
        EXPECT_EQ(Words().find(combo) != std::string::npos, caught == Game::EncountersLimit);
        level.Continue();
    }

    level.HurryOverlay();
    EXPECT_EQ(Showing("overlay_level_won"), 1);
    EXPECT_THAT(Words(), HasSubstr(Text(TextKey::OVERLAY_LEVELWON_LEVELSCORE_FORMAT,
                                        FormatThousands(Run().gameScore))));
    EXPECT_THAT(Words(), HasSubstr(Text(TextKey::OVERLAY_LEVELWON_HIGHSCORE_NEW)));
    EXPECT_THAT(Words(), HasSubstr(Text(TextKey::OVERLAY_COINCOUNT_FORMAT,
                                        Game::GetInstance()->LevelCompletedMoneyAward())));
    level.Continue();

    level.HurryOverlay();
    EXPECT_FALSE(Hud().IsModal());
    EXPECT_THAT(Words(), HasSubstr(Text(TextKey::OVERLAY_MAPFOUND_HEADER2_FORMAT, "Africa")));
    level.Continue();
    hand.WaitUntil([] { return Scene::Name() == Game::GetLevelSelectName(); }, "the map");
    EXPECT_EQ(TreasureQuests::GetQuestId(), TreasureQuests::IdBasicAfrica);
}

TEST_P(LevelScreen, TheMapOpensTheDigWhichCostsCoinsAndCanMiss) {
    Persistent::SetMoney(2 * TreasureQuests::DigPrice - 1);
    StandWithMap(0.5F);
    Prefs::SetFloat("TreasureQuestLocation", 0.25F);
    EXPECT_FALSE(Hud().DigButton().IsEnabled());
    hand.Click(Hud().MapButton());
    level.HurryOverlay();
    EXPECT_EQ(Showing("map_cross"), 1);
    EXPECT_LT(glm::distance(Hud().Frame().overlay.mark->area.Center(), {179.28F, 151.375F}), 0.1);
    level.Continue();

    level.Dig();
    EXPECT_FALSE(IsSounding("treasure_elsewhere"));
    hand.Wait(1.05);
    EXPECT_TRUE(IsSounding("treasure_elsewhere"));
    level.Continue();

    level.Dig();
    EXPECT_EQ(Hud().CurrentOverlay(), OverlayType::None);
    EXPECT_EQ(Persistent::GetMoney(), TreasureQuests::DigPrice - 1);
    EXPECT_EQ(Hud().Frame().digButton.captionColor, BaseColor());
    EXPECT_NE(Hud().Frame().refusalShake, 0);
    EXPECT_TRUE(TreasureQuests::IsQuestRunning());
}

TEST_P(LevelScreen, ADigReachesAcrossTheSeamAndItsAchievementIsAnnouncedThenPaid) {
    Persistent::SetMoney(TreasureQuests::DigPrice);
    StandWithMap(0.99F);
    level.Dig();
    ASSERT_EQ(Hud().CurrentOverlay(), OverlayType::TreasureFoundBasicAfrica);

    // The shout-out, the count of fifty coins and the balance come first.
    EXPECT_NEAR(SecondsUntil([] { return IsSounding("coin_shower"); }), 1 + 5.5 + 1.5, 0.06);
    hand.Wait(2);
    EXPECT_THAT(Words(), HasSubstr(Text(TextKey::ACHIEVEMENT_TREASUREAFRICA_TITLE)));
    EXPECT_TRUE(IsSounding("achievement_fanfare"));
    EXPECT_FALSE(Hud().ContinueButton().IsEnabled());
    EXPECT_EQ(Persistent::GetMoney(), TreasureQuests::BasicAward);

    EXPECT_NEAR(SecondsUntil([] { return !Hud().IsAnnouncing(); }), 5.5, 0.06);
    EXPECT_EQ(Persistent::GetMoney(), TreasureQuests::BasicAward + 15);
    level.Continue();
    EXPECT_FALSE(Hud().MapButton().IsEnabled());
}

TEST_P(LevelScreen, AchievementsThatAreTappedAwayAreEachPaidOnce) {
    Open(northAmerica);
    int reflexAwards = 10 + 15 + 20 + 25;
    for (int round = 0; round < 2; ++round) {
        const int before = Persistent::GetMoney();
        level.Fight();
        const int award = Hud().player->GetCachedSnakeAward();
        level.Continue();
        EXPECT_EQ(Persistent::GetMoney() - before, award + std::exchange(reflexAwards, 0));
    }
}

TEST_P(LevelScreen, BackWaitsForTheLoadingPictureAndThenLeavesAtOnce) {
    Open(africa);
    hand.Wait(3);
    EXPECT_EQ(Showing("compass_print"), 0);
    EXPECT_EQ(Showing("button_back_normal"), 0);
    hand.Click(Hud().BackButton().GetRect().Center());
    ASSERT_TRUE(LevelPlayer::IsInLevel());
    hand.Wait(1.1);
    EXPECT_THAT(Words(), HasSubstr(Text(TextKey::INGAME_CONTINENT3_DIFFICULTY)));
    EXPECT_EQ(Showing("compass_print"), 1);
    hand.Click(Hud().BackButton());
    EXPECT_EQ(Scene::Name(), Game::GetBlackSceneName());
    EXPECT_TRUE(Game::GetInstance()->IsLevelSelection());
}

TEST_P(LevelScreen, TheLevelTitleGivesWayToABox) {
    StandWithMap(0);
    hand.Click(Screen::Size() / 2.0F);
    hand.Wait(1.1);
    const std::string difficulty = Text(TextKey::INGAME_CONTINENT3_DIFFICULTY);
    EXPECT_THAT(Words(), HasSubstr(difficulty));
    hand.Click(Hud().MapButton());
    hand.Wait(0.6);
    EXPECT_EQ(Hud().Frame().boxOpacity, 1);
    EXPECT_EQ(Hud().Frame().levelTitle.opacity, 0);
    EXPECT_THAT(Words(), Not(HasSubstr(difficulty)));
}

TEST_P(LevelScreen, ANegativeAwardIsRefused) {
    StandWithMap(0);
    EXPECT_THROW(Hud().AddMoneyAward(-1), std::invalid_argument);
    EXPECT_EQ(Persistent::GetMoney(), 0);
}

/// Plays in the wider letters of the Chinese release.
class ChineseLevelScreen : public testing::Test, public TestRuntime {
protected:
    ChineseLevelScreen() { OpenBlackScene(runtime, settings); }

    /// Any two lines of the box stand far enough apart, but for the name and the value of a row and
    /// the small notes beside them.
    static void ExpectLinesApart() {
        using enum OverlayContent::Line::Style;
        const auto& lines = LevelPlayer::LevelScreen().Frame().overlay.lines;
        for (std::size_t i = 0; i < lines.size(); ++i)
            for (std::size_t j = i + 1; j < lines.size(); ++j) {
                const float apart = std::abs(lines[i].at.y - lines[j].at.y);
                if (apart > 1 && lines[i].style != Small && lines[j].style != Small) {
                    EXPECT_GE(apart, LevelLayout::leastLineSpacing)
                        << lines[i].text << " / " << lines[j].text;
                }
            }
    }

    const SceneSettings settings{BuildSettings::Offline(Release::IOS_Itunes_Pro_Chinese), false};
    SimulatedPlayer player{runtime, {.reactionTime = 0.12F}};
};

TEST_F(ChineseLevelScreen, TheLinesOfABoxDoNotTouch) {
    OpenContinent(runtime, settings, northAmerica);
    player.level.Fight();
    player.level.HurryOverlay();
    ExpectLinesApart();
    player.level.Continue();
    while (LevelPlayer::LevelScreen().CurrentOverlay() != OverlayType::LevelLost) {
        player.level.GetBitten();
        player.level.HurryOverlay();
        ExpectLinesApart();
        player.level.Continue();
    }
    player.level.HurryOverlay();
    ExpectLinesApart();
}

/// Plays until the level is lost, on one continent or on the first of a World Tour.
void LoseLevel(Runtime& runtime, const SceneSettings& settings, LevelPlayer& level, bool tour) {
    OpenContinent(runtime, settings, northAmerica);
    if (tour) {
        Game::GetInstance()->InitMultilane();
        runtime.Open(continentSceneNames.front());
    }
    level.Fight();
    level.Continue();
    while (LevelPlayer::LevelScreen().CurrentOverlay() != OverlayType::LevelLost) {
        level.GetBitten();
        level.Continue();
    }
    level.HurryOverlay();
}

/// Of the line that shows one of the texts, with any number in it.
float LineY(std::initializer_list<TextKey> keys) {
    for (const OverlayContent::Line& line : LevelPlayer::LevelScreen().Frame().overlay.lines)
        for (const TextKey key : keys) {
            const std::string& text = Game::LocalizedText(key);
            if (line.text.starts_with(text.substr(0, text.find('{'))))
                return line.at.y;
        }
    ADD_FAILURE() << "No such line";
    return -infinity;
}

/// The glyphs' outlines reach this share of their padding, which is an eighth of the font's size.
float UnpaintedMargin(const BitmapFont& font) {
    return font.Size / 8 * 2 * font.ShadowAlphaMin;
}

bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.XMax() && b.x < a.XMax() && a.y < b.YMax() && b.y < a.YMax();
}

/// Where the GUI pass painted each glyph of a line, in pixels: the quads that it drew in a row with
/// the glyphs' places on the page, less the margin that the glyphs' outlines do not reach.
std::vector<Rect> PaintedGlyphs(const BitmapFont& font, std::string_view text) {
    const std::u32string characters = DecodeUtf8(text);
    std::vector<Rect> glyphs;
    for (const GuiQuad& quad : Gui::Quads()) {
        if (glyphs.size() == characters.size())
            break;
        const int code = static_cast<int>(characters[glyphs.size()]);
        if (quad.texture != font.PageAtlas || quad.uv != font.GetUVRect(code)) {
            glyphs.clear();
            continue;
        }
        const Vec2 corner = quad.corners[0];
        const Vec2 size = quad.corners[2] - corner;
        const float inset = size.y / font.GetBitmapChar(code).Size.y * UnpaintedMargin(font);
        glyphs.push_back(
            {corner.x + inset, corner.y + inset, size.x - 2 * inset, size.y - 2 * inset});
    }
    EXPECT_EQ(glyphs.size(), characters.size()) << text;
    return glyphs;
}

class LostLevel : public testing::TestWithParam<bool>, public TestRuntime {
protected:
    LostLevel() { OpenBlackScene(runtime, settings); }

    const SceneSettings settings{BuildSettings::Offline(), true};
    SimulatedPlayer player{runtime, {.reactionTime = 0.12F}};
};

INSTANTIATE_TEST_SUITE_P(Played, LostLevel, testing::Bool(),
                         [](const auto& tour) { return tour.param ? "Tour" : "Continent"; });

TEST_P(LostLevel, TheHeadersStandOverTheScoreLine) {
    using enum TextKey;
    const bool tour = GetParam();
    LoseLevel(runtime, settings, player.level, tour);
    constexpr float lineSep = 21.5F;
    const float lastLine = LevelLayout::box.y + 195.5F;
    const float scoreLine = tour ? lastLine - lineSep : lastLine;
    EXPECT_FLOAT_EQ(LineY({OVERLAY_LEVELLOST_HEADER1}), scoreLine - 16 - 1.5F * lineSep);
    EXPECT_FLOAT_EQ(LineY({OVERLAY_LEVELLOST_HEADER2}), scoreLine - 1.5F * lineSep);
    if (tour) {
        EXPECT_FLOAT_EQ(LineY({OVERLAY_LEVELLOST_GAMESCORE_FINAL_FORMAT}), scoreLine);
        EXPECT_FLOAT_EQ(
            LineY({OVERLAY_LEVELWON_HIGHSCORE_NEW, OVERLAY_LEVELWON_HIGHSCORE_CURRENT_FORMAT}),
            scoreLine + 1.5F * lineSep);
    } else {
        EXPECT_FLOAT_EQ(LineY({OVERLAY_LEVELLOST_NOSCORING}), scoreLine);
    }
}

TEST_F(ChineseLevelScreen, TheLostHeadersGoApartJustEnoughForTheirGlyphs) {
    LoseLevel(runtime, settings, player.level, false);
    RunFrames();
    const BitmapFont& font = *Game::LocalizedFont();
    const std::vector<Rect> first =
        PaintedGlyphs(font, Game::LocalizedText(TextKey::OVERLAY_LEVELLOST_HEADER1));
    const std::vector<Rect> second =
        PaintedGlyphs(font, Game::LocalizedText(TextKey::OVERLAY_LEVELLOST_HEADER2));
    ASSERT_FALSE(first.empty());
    ASSERT_FALSE(second.empty());

    float firstBottom = -infinity;
    float secondTop = infinity;
    for (const Rect& above : first) {
        firstBottom = std::max(firstBottom, above.YMax());
        for (const Rect& below : second) {
            secondTop = std::min(secondTop, below.y);
            EXPECT_FALSE(Overlap(above, below));
        }
    }
    // No further apart than the overlap asks for.
    EXPECT_LT((secondTop - firstBottom) / Rez::BorderedScale(), 1);
}

TEST_P(LevelScreen, EveryButtonLiesOnTheScreenClearOfThoseThatShowWithIt) {
    const auto expectLaidOut = [](std::string_view moment) {
        SCOPED_TRACE(fmt::format("{} at {}x{}", moment, Screen::Width(), Screen::Height()));
        ExpectOnScreenAndApart(EnabledHitRectangles(Hud()));
        std::vector<Placed> pictures = ShownButtonPictures();
        ExpectOnScreen(pictures);
        // The quest buttons lie dimmed under an overlay's veil, and a box's button may cover them.
        if (Hud().State().overlay.HasBox())
            std::erase_if(pictures, [](const Placed& picture) {
                return IsOn(picture, Hud().MapButton()) || IsOn(picture, Hud().DigButton());
            });
        ExpectApart(pictures);
    };
    for (const PixelSize size : {PixelSize{960, 640}, {1024, 768}, {1600, 720}, {600, 900}}) {
        window.size = size;
        RunFrames();
        StandWithMap(0);
        hand.Click(Hud().MapButton());
        level.HurryOverlay();
        expectLaidOut("the map");
        level.Continue();
        hand.Wait(1);
        ASSERT_TRUE(Hud().DigButton().IsEnabled());
        expectLaidOut("the quest's buttons");

        Open(northAmerica);
        level.GetBitten();
        level.HurryOverlay();
        ASSERT_TRUE(Hud().RetryButton().IsEnabled());
        expectLaidOut("a bite");
    }
}

class MeshLevelScreen : public LevelScreen {};
INSTANTIATE_TEST_SUITE_P(Played, MeshLevelScreen, testing::Values(true));

TEST_P(MeshLevelScreen, ButtonsLieOnTheirHitRectanglesOnEveryScreen) {
    for (const PixelSize size : {PixelSize{960, 640}, {1024, 768}, {1600, 720}, {600, 900}}) {
        window.size = size;
        RunFrames();
        StandWithMap(0);
        ASSERT_EQ(Screen::Size(), Vec2(size.width, size.height));

        const InGameContainer& gui = *Hud().meshGUI;
        const Camera& camera = *Scene::FindAll<Camera>().back();
        for (const auto& [parts, button] :
             {std::pair{&gui.outcomeContinueButton, &Hud().ContinueButton()},
              {&gui.outcomeRetryButton, &Hud().RetryButton()},
              {&gui.questButtonMap, &Hud().MapButton()},
              {&gui.questButtonDig, &Hud().DigButton()}}) {
            const Bounds drawn = parts->button->Object().Get<Renderer>().WorldBounds();
            const Rect hit = button->GetRect();
            const Vec2 lowerLeft(hit.x, Screen::Height() - hit.YMax());
            const Vec2 upperRight(hit.XMax(), Screen::Height() - hit.y);
            EXPECT_LT(glm::distance(camera.WorldToScreenPoint(drawn.Min()), lowerLeft), 0.1);
            EXPECT_LT(glm::distance(camera.WorldToScreenPoint(drawn.Max()), upperRight), 0.1);
        }
    }
}

TEST_P(MeshLevelScreen, UnderABoxTheValueGivesWayAndTheRetryGoesOnceAButtonIsChosen) {
    Open(northAmerica);
    level.GetBitten();
    level.HurryOverlay();
    hand.Wait(0.6);
    const InGameContainer& gui = *Hud().meshGUI;
    EXPECT_FALSE(gui.encounterPoints->Object().IsActive());
    const SceneObject& retry = gui.outcomeRetryButton.button->Object();
    const SceneObject& onward = gui.outcomeContinueButton.button->Object();
    EXPECT_TRUE(retry.IsActive());
    hand.Click(Hud().ContinueButton());
    EXPECT_FALSE(retry.IsActive());
    EXPECT_TRUE(onward.IsActive()) << "it fades with the box";
    EXPECT_GT(Hud().Frame().boxOpacity, 0);
}

TEST_P(MeshLevelScreen, TheShowersCoinsFallAndStayOnTheirSheet) {
    StandWithMap(0);
    MeshCoinWaterfall& shower = *Hud().meshGUI->coinWaterfall;
    shower.Initialize(1);
    const Renderer& coin = shower.Object().Children().at(0)->Get<Renderer>();
    float height = 2;
    for (int step = 1; step < 75; ++step) {
        shower.UpdateGUI(static_cast<float>(step) / 100);
        EXPECT_LT(coin.Object().Position().y, height);
        height = coin.Object().Position().y;
        for (const Vec2 uv : coin.mesh->Data().uvs)
            EXPECT_EQ(uv, glm::clamp(uv, 0.0F, 1.0F));
    }
    shower.UpdateGUI(1.5F);
    EXPECT_FALSE(coin.Object().IsActive());
}

} // namespace
} // namespace fangrove
