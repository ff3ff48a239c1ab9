/*
 * Plays whole continents through a simulated player and checks what the level screen shows, sounds
 * and pays at set moments. The same interface can be drawn by an immediate GUI pass or by scene
 * meshes, so helpers read words and pictures back from either path, and the main fixture runs its
 * tests once for each. A test opens a continent, drives the level player or the hand, and then
 * compares the frame, the run and the saved money. Later fixtures measure the layout of boxes and
 * headers, down to the pixels that glyphs paint, and the placing of buttons on several window
 * sizes.
 */
#include "game/persistent.h"
#include "game/rez.h"
#include "game/treasure_quests.h"
#include "gameplay/walker/camera_control.h"
#include "gui/text_renderer.h"
#include "platform/assets/assets.h"
#include "platform/core/text.h"
#include "platform/draw/image.h"
#include "playtest/player/simulated_player.h"
#include "scenes/button_layout.h"
#include "screens/level/level_layout.h"
#include "support/test_runtime.h"

#include <gmock/gmock.h>

#include <map>

namespace fangrove {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using enum EncounterRecord::State;

// Indices for OpenContinent count from 0, while the text keys count continents from 1: Africa is 2
// here and its title is INGAME_CONTINENT3_DIFFICULTY.
constexpr int northAmerica = 0;
constexpr int southAmerica = 1;
constexpr int africa = 2;

/// Reads the letters that the GUI pass drew back from their cells in the font maps.
std::string ImmediateText() {
    std::string text;
    for (const GuiQuad& quad : Gui::Quads()) {
        // Pictures, buttons and other quads carry no letters and would decode to nonsense.
        if (!quad.texture->Name().starts_with("fonts/map_"))
            continue;
        // A map holds 6 columns of 15 cells, numbered down each column from '!'. Texture
        // coordinates rise from the bottom, hence the 14 minus the row. A quad at uv (1/6, 14/15)
        // is in column 1, top row: 15 + 14 - 14 = 15, and '!' + 15 is '0'.
        const int cell = RoundToInt(quad.uv.x * 6) * 15 + 14 - RoundToInt(quad.uv.y * 15);
        // Cell 6, where the apostrophe would fall, is read as a space, so an expected text with an
        // apostrophe would not match in this path.
        text += '!' + cell == '\'' ? ' ' : static_cast<char>('!' + cell);
    }
    return text;
}

// Joins the texts with nothing between them, in the order the scene lists them. A search is
// therefore reliable within one mesh's text, but says nothing of the order on the screen.
std::string MeshText() {
    std::string text;
    for (const BitmapMeshText* mesh : Scene::FindAll<BitmapMeshText>())
        text += mesh->Text;
    return text;
}

// Gives the words a test expects from the same localized pattern the game holds, so that no
// wording is fixed here. The argument may be left out for texts without a number.
std::string Text(TextKey key, TextArgument argument = 0) {
    return FormatText(Game::LocalizedText(key), {argument});
}

// The object must exist in the scene by this name even while it is silent, because the result of
// the search is used unchecked.
bool IsSounding(std::string_view sound) {
    return Scene::FindObject(sound)->Get<AudioSource>().IsPlaying();
}

/// Plays real continents by the pointer. The parameter says whether they draw with meshes.
class LevelScreen : public testing::TestWithParam<bool>, public TestRuntime {
protected:
    // The members are built before this body runs, so the settings and the player already exist
    // when the scene opens.
    LevelScreen() { OpenBlackScene(runtime, settings); }
    // Runs after each test of the fixture, so an error or a warning in the log fails a test whose
    // own expectations all held.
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
        // Checked at each reading, so a test that looks for words also proves that the two paths
        // do not draw at once.
        EXPECT_EQ(GetParam() ? ImmediateText() : MeshText(), "");
        return GetParam() ? MeshText() : ImmediateText();
    }

    /// How many times a picture of the interface is on the screen, in either path.
    static int Showing(std::string_view name) {
        // The picture is compared as a texture pointer, which relies on the loader handing back
        // the texture that the screen itself uses.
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
        // The quest and its place are saved before the continent opens, so the level starts with
        // the map in hand. The camera control belongs to the opened scene and can be changed only
        // afterwards; the frames at the end let the screen take up the new position.
        TreasureQuests::BeginQuest(TreasureQuests::IdBasicAfrica);
        Prefs::SetFloat("TreasureQuestLocation", 0.01F);
        Open(africa);
        Scene::Find<CameraControl>()->startPosition = position;
        Scene::Find<CameraControl>()->encounter = nullptr;
        RunFrames();
    }

    /// Saves a reaction that no catch will beat, so that none earns an achievement.
    static void HaveReflexAchievements() {
        // A hundredth of a second is far below the 0.12 seconds set for the simulated player. The
        // report has to come before the achievements take stock of it.
        Persistent::ReportReactionDelay(0.01F);
        Game::GetInstance()->Achievements().TakeStock();
    }

    // Measures in game time. The condition is met on some frame, not at an exact instant, which is
    // why the callers compare with a tolerance.
    double SecondsUntil(const std::function<bool()>& condition) {
        const double start = Time::Now();
        hand.WaitUntil(condition, "the test's condition");
        return Time::Now() - start;
    }

    // The order of these members matters: the hand and the level are references into the player,
    // so the player must be declared before them. The second setting chooses the mesh path when
    // true.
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
    // The coins of the catch are saved by the time the box opens. The box merely counts up to
    // them, so this reading gives the final amount.
    const int coins = Persistent::GetMoney();
    ASSERT_EQ(Hud().CurrentOverlay(), OverlayType::OutcomeWon);
    ASSERT_GT(coins, 0);
    EXPECT_LT(Camera::Main().fieldOfView, 25);
    // The percentage is half the points: 150 points show as "(75%)".
    EXPECT_THAT(Words(), HasSubstr(fmt::format("({}%)", RoundToInt(points / 2.0F))));

    // After this tap 1.6 seconds are enough for the header of the box but not yet for the fear
    // factor, which shows that the items unfold one after another.
    hand.Click(Screen::Size() / 2.0F);
    hand.Wait(1.6);
    EXPECT_THAT(Words(), HasSubstr(Text(TextKey::OVERLAY_SERUM_HEADER)));
    EXPECT_THAT(Words(), Not(HasSubstr(Text(TextKey::OVERLAY_SERUM_FEARFACTOR))));
    // The displayed balance lags behind the saved money and still stands at zero until the coins
    // have been counted.
    EXPECT_EQ(Hud().Frame().balance, "0");

    hand.WaitUntil([] { return Hud().ContinueButton().IsEnabled(); }, "Continue");
    // The items take 2.5 seconds and the count a tenth of a second for each coin; the button
    // follows 1.5 seconds later. With 20 coins that is 2.5 + 2 + 1.5 = 6 seconds of box time.
    const float itemsAndCount = 2.5F + static_cast<float>(coins) / 10;
    EXPECT_NEAR(Hud().State().overlay.BoxTime(), itemsAndCount + 1.5F, 0.05);
    // The delay is kept in seconds and shown in milliseconds: 0.15 becomes 150.
    EXPECT_THAT(Words(), HasSubstr(Text(TextKey::OVERLAY_SERUM_REACTION_FORMAT,
                                        RoundToInt(creature.GetReactionDelay() * 1000))));
    EXPECT_THAT(Words(), HasSubstr(Text(TextKey::OVERLAY_COINCOUNT_FORMAT, coins)));
    EXPECT_EQ(Hud().State().money.playedMoneyCount, coins);
    EXPECT_EQ(Hud().Frame().balance, std::to_string(coins));
    EXPECT_LT(Hud().Frame().retryButton.captionColor.r, BaseColor().r) << "a catch is kept";
    // The points enter the score on Continue, not on the catch. This zero and the check after
    // Continue hold the two sides of that rule.
    EXPECT_EQ(Run().gameScore, 0);

    level.Continue();
    hand.Wait(0.5);
    EXPECT_EQ(Run().gameScore, points);
    EXPECT_THAT(Words(), HasSubstr(std::to_string(points)));
    EXPECT_EQ(Showing("encounter_success"), 1);
    EXPECT_EQ(Showing("danger"), 0);
    // 28.5 is the field of view while walking; during the outcome it was below 25, so the camera
    // has zoomed back out.
    EXPECT_FLOAT_EQ(Camera::Main().fieldOfView, 28.5F);
}

TEST_P(LevelScreen, AnInstantFleeIsFreeAndTheFifthOtherOneLetsTheCreatureEscape) {
    Open(northAmerica);
    // Letting go straight after the walk is the free case: no box opens and the multiplier stays
    // at 2x.
    level.WalkToCombat();
    hand.Lift();
    hand.Wait(0.5);
    EXPECT_EQ(Hud().CurrentOverlay(), OverlayType::None);
    EXPECT_THAT(Words(), HasSubstr("2x"));

    // Each later flee costs a step of the multiplier, from 2 down to 0.1 after four. The icon
    // stays empty because the encounter is still open and can be tried again.
    for (const std::string_view multiplier : {"1.5", "1", "0.5", "0.1"}) {
        level.Flee();
        hand.Wait(1.2);
        EXPECT_THAT(Words(), HasSubstr(Text(TextKey::OVERLAY_TOOEARLYCHICKEN1_TEXT)));
        EXPECT_THAT(Words(), HasSubstr(Text(TextKey::OVERLAY_TOOEARLYCHICKEN2_FORMAT, multiplier)));
        EXPECT_EQ(FirstIcon(), Empty);
    }

    // With no step left, this flee ends the encounter as a failure. Both serums remain, since an
    // escape is not a bite.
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
    // The box already speaks of the serum, yet both doses are still drawn; one goes after
    // Continue. That delay is what leaves room for a retry.
    EXPECT_EQ(Showing("serum"), 2);
    level.Continue();
    hand.Wait(0.6);
    EXPECT_EQ(Showing("serum"), 1);

    // The second bite uses the last dose, so the box of the third has no line about serum and its
    // Continue leads to the lost level.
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
    // The screen turns modal when the fade begins, and the quarter of a second is measured from
    // there, not from the click.
    hand.WaitUntil([] { return Hud().IsModal(); }, "the fade");
    EXPECT_NEAR(SecondsUntil([] { return !LevelPlayer::IsInLevel(); }), 0.25, 0.03);
    EXPECT_TRUE(Game::GetInstance()->IsLevelSelection());
}

TEST_P(LevelScreen, ARetryNeedsItsCoinsAndTakesTheBiteBack) {
    // One coin short of the price, so that the single coin awarded below makes the retry just
    // affordable and leaves a balance of exactly zero.
    Persistent::SetMoney(Game::GetUndoPrice() - 1);
    Open(northAmerica);
    level.GetBitten();
    level.HurryOverlay();
    const Color usual = Hud().Frame().balanceColor;
    hand.Click(Hud().RetryButton());
    // A refused click is answered by the colour of the balance; the box stays open and no coin is
    // taken.
    EXPECT_NE(Hud().Frame().balanceColor, usual);
    EXPECT_EQ(Hud().Frame().retryButton.captionColor, BaseColor()) << "too dear, so it keeps still";
    hand.Wait(2);
    EXPECT_EQ(Hud().CurrentOverlay(), OverlayType::OutcomeBitten);
    EXPECT_EQ(Persistent::GetMoney(), Game::GetUndoPrice() - 1);

    Game::AwardMoney(1);
    const Color pulse = Hud().Frame().retryButton.captionColor;
    // Two samples of the caption can differ only if the wait is not a whole number of pulses, so a
    // change of the pulse's period may call for another value here.
    hand.Wait(0.375);
    EXPECT_NE(Hud().Frame().retryButton.captionColor, pulse) << "paid for, so it pulses";
    hand.Click(Hud().RetryButton());
    // Continue is pressed at its place right after the retry. It must have no effect: the serum
    // count and the number of encounters below show that the bite was not accepted as well.
    hand.Click(Hud().ContinueButton().GetRect().Center());
    hand.Wait(1);
    EXPECT_EQ(Hud().CurrentOverlay(), OverlayType::None);
    EXPECT_EQ(Persistent::GetMoney(), 0);
    EXPECT_EQ(Run().encounters, 0);
    EXPECT_EQ(FirstIcon(), Empty);
    EXPECT_EQ(Showing("serum"), 2);
    // The retry restores the run, but the saved count of bites keeps this one.
    EXPECT_EQ(Persistent::GetCreatureBiteCount(), 1);
}

TEST_P(LevelScreen, ABoxButtonLooksPressedForAsLongAsItIsHeld) {
    StandWithMap(0);
    hand.Click(Hud().MapButton());
    level.HurryOverlay();
    // The paths show the state differently: the mesh button moves to row 1 of its atlas, while the
    // GUI pass draws another picture.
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
    // Moves the held finger to the corner of the screen, off the button, so the pressed look must
    // end although the finger was not lifted.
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
        // Compares two truths, so the combo must be absent after each earlier catch as well as
        // present after the last one.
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
    // The box of the found map is not modal, unlike the screen during the fade that leaves a lost
    // level.
    EXPECT_FALSE(Hud().IsModal());
    EXPECT_THAT(Words(), HasSubstr(Text(TextKey::OVERLAY_MAPFOUND_HEADER2_FORMAT, "Africa")));
    level.Continue();
    hand.WaitUntil([] { return Scene::Name() == Game::GetLevelSelectName(); }, "the map");
    // Winning South America starts the quest of the next continent, and the quest has to outlast
    // the change to the map scene.
    EXPECT_EQ(TreasureQuests::GetQuestId(), TreasureQuests::IdBasicAfrica);
}

TEST_P(LevelScreen, TheMeshesMarkTheCombosBonusAsPointsAndTheGuiPassOnlyTheScore) {
    const std::string suffix = Game::LocalizedText(TextKey::OVERLAY_SERUM_POINT_SUFFIX);
    const auto suffixes = [&] {
        const std::string words = Words();
        int count = 0;
        // Each search starts behind the last match, so matches do not overlap. The suffix must not
        // be empty, or the position would stand still and the loop would not end.
        for (std::size_t at = words.find(suffix); at != std::string::npos;
             at = words.find(suffix, at + suffix.size()))
            ++count;
        return count;
    };
    Open(southAmerica);
    std::vector<int> counts;
    for (int caught = 1; caught <= Game::EncountersLimit; ++caught) {
        level.Fight();
        level.HurryOverlay();
        counts.push_back(suffixes());
        level.Continue();
    }
    // The heads-up display's and the score's; the last catch has a combo line.
    EXPECT_THAT(counts, ElementsAre(2, 2, 2, 2, GetParam() ? 3 : 2));
}

TEST_P(LevelScreen, TheMapOpensTheDigWhichCostsCoinsAndCanMiss) {
    // Pays for one dig and falls a coin short of the second, so a single balance covers both the
    // miss and the refusal.
    Persistent::SetMoney(2 * TreasureQuests::DigPrice - 1);
    StandWithMap(0.5F);
    // Moves the treasure a quarter of the way round from the player at 0.5, too far for the dig to
    // find it.
    Prefs::SetFloat("TreasureQuestLocation", 0.25F);
    // The dig is not offered until the map has been looked at.
    EXPECT_FALSE(Hud().DigButton().IsEnabled());
    hand.Click(Hud().MapButton());
    level.HurryOverlay();
    EXPECT_EQ(Showing("map_cross"), 1);
    EXPECT_LT(glm::distance(Hud().Frame().overlay.mark->area.Center(), {179.28F, 151.375F}), 0.1);
    level.Continue();

    level.Dig();
    // The sound belongs to a later moment of the box, a little over a second after the dig, and
    // must not start with it.
    EXPECT_FALSE(IsSounding("treasure_elsewhere"));
    hand.Wait(1.05);
    EXPECT_TRUE(IsSounding("treasure_elsewhere"));
    level.Continue();

    level.Dig();
    // The refused dig opens no box and leaves the money alone. The shake is the only answer, and
    // the quest goes on.
    EXPECT_EQ(Hud().CurrentOverlay(), OverlayType::None);
    EXPECT_EQ(Persistent::GetMoney(), TreasureQuests::DigPrice - 1);
    EXPECT_EQ(Hud().Frame().digButton.captionColor, BaseColor());
    EXPECT_NE(Hud().Frame().refusalShake, 0);
    EXPECT_TRUE(TreasureQuests::IsQuestRunning());
}

TEST_P(LevelScreen, ADigReachesAcrossTheSeamAndItsAchievementIsAnnouncedThenPaid) {
    Persistent::SetMoney(TreasureQuests::DigPrice);
    // The treasure lies at 0.01. Round the circle that is 0.02 away, whereas a plain difference
    // would give 0.98 and the dig would miss.
    StandWithMap(0.99F);
    level.Dig();
    ASSERT_EQ(Hud().CurrentOverlay(), OverlayType::TreasureFoundBasicAfrica);

    // The shout-out, the count of fifty coins and the balance come first.
    EXPECT_NEAR(SecondsUntil([] { return IsSounding("coin_shower"); }), 1 + 5.5 + 1.5, 0.06);
    hand.Wait(2);
    EXPECT_THAT(Words(), HasSubstr(Text(TextKey::ACHIEVEMENT_TREASUREAFRICA_TITLE)));
    EXPECT_TRUE(IsSounding("achievement_fanfare"));
    EXPECT_FALSE(Hud().ContinueButton().IsEnabled());
    // The dig took the whole balance, so the money is now just the award. The achievement's 15
    // coins are still outstanding while it is being announced, and are there once the announcement
    // ends.
    EXPECT_EQ(Persistent::GetMoney(), TreasureQuests::BasicAward);

    EXPECT_NEAR(SecondsUntil([] { return !Hud().IsAnnouncing(); }), 5.5, 0.06);
    EXPECT_EQ(Persistent::GetMoney(), TreasureQuests::BasicAward + 15);
    level.Continue();
    EXPECT_FALSE(Hud().MapButton().IsEnabled());
}

TEST_P(LevelScreen, AchievementsThatAreTappedAwayAreEachPaidOnce) {
    Open(northAmerica);
    // The first catch earns four reflex achievements at once, 70 coins together. The exchange
    // below yields 70 in the first round and 0 in the second, so a second payment would show up as
    // a surplus.
    int reflexAwards = 10 + 15 + 20 + 25;
    for (int round = 0; round < 2; ++round) {
        // Read before the fight because a catch pays its coins before its box is closed.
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
    // The back button is not drawn yet, so the tap goes to its place. It clears the loading
    // picture, and the player must still be in the level afterwards.
    hand.Click(Hud().BackButton().GetRect().Center());
    ASSERT_TRUE(LevelPlayer::IsInLevel());
    hand.Wait(1.1);
    EXPECT_THAT(Words(), HasSubstr(Text(TextKey::INGAME_CONTINENT3_DIFFICULTY)));
    EXPECT_EQ(Showing("compass_print"), 1);
    hand.Click(Hud().BackButton());
    // No wait stands between the click and this check: leaving from here has no fade to sit
    // through.
    EXPECT_EQ(Scene::Name(), Game::GetBlackSceneName());
    EXPECT_TRUE(Game::GetInstance()->IsLevelSelection());
}

TEST_P(LevelScreen, TheLevelTitleGivesWayToABox) {
    StandWithMap(0);
    // This tap clears the loading picture, without which the title would not appear.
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
    // The refusal must come before any change, so the balance is checked after the exception too.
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
                // Lines no more than one unit apart count as one row, the name and its value.
                // Lines at 100 and 100.5 are passed over; lines at 100 and 110 must meet the least
                // spacing.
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
    // Continue opens the box of the lost level after the last bite, which ends the loop; that box
    // is then checked on its own below.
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
        // The tour is set up on a running game, and its first continent is then opened anew so
        // that the level starts as part of the tour.
        Game::GetInstance()->InitMultilane();
        runtime.Open(continentSceneNames.front());
    }
    // One catch keeps the tip for players who caught nothing out of the box.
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
            // Compares up to the first placeholder: "Score: {0}" matches a line that begins with
            // "Score: ". Without a placeholder the search gives npos and the whole text is
            // compared. A text that starts with its placeholder would match every line, so it
            // cannot be used as a key here.
            if (line.text.starts_with(text.substr(0, text.find('{'))))
                return line.at.y;
        }
    ADD_FAILURE() << "No such line";
    // The value lets the caller go on, and no comparison with a real position can pass by chance.
    return -infinity;
}

// Edges that merely touch do not count: a rectangle from 0 to 10 and one from 10 to 15 are apart.
bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.XMax() && b.x < a.XMax() && a.y < b.YMax() && b.y < a.YMax();
}

/// A picture of the game's, as its file holds it.
Image Pixels(const Texture& picture) {
    // A texture's name may or may not carry its extension, so both forms are tried.
    for (const std::string& name : {picture.Name(), picture.Name() + ".png"})
        if (Assets::Exists(name))
            return Image::Decode(Assets::ReadFile(Assets::Root() / name)).value();
    throw std::runtime_error("No file for " + picture.Name());
}

/// The part of `area` that a glyph paints, which it shows from the picture's `uv`: where the
/// font's outline begins in a page of distances, and where there is any colour in a font map.
Rect Painted(Rect area, Rect uv, const Texture& picture, const BitmapFont& font) {
    // Kept for the whole run of the program, because decoding a font picture for each glyph would
    // be slow. The name is the key, so two pictures must not share one.
    static std::map<std::string, Image> files;
    auto known = files.find(picture.Name());
    if (known == files.end())
        known = files.emplace(picture.Name(), Pixels(picture)).first;
    const Image& image = known->second;
    const PixelSize size = image.Size();
    // Decided by identity, not by name, since a page of distances and a coloured map need
    // different tests of a pixel.
    const bool isPage = &picture == font.PageAtlas.get();
    const int left = RoundToInt(uv.x * static_cast<float>(size.width));
    const int right = RoundToInt(uv.XMax() * static_cast<float>(size.width));
    // Texture coordinates rise from the bottom and image rows run from the top. In a picture 512
    // high, a uv from 0.5 to 0.75 covers rows 128 to 256.
    const int top = RoundToInt((1 - uv.YMax()) * static_cast<float>(size.height));
    const int bottom = RoundToInt((1 - uv.y) * static_cast<float>(size.height));
    Vec2 least(infinity);
    Vec2 most(-infinity);
    for (int row = top; row < bottom; ++row)
        for (int column = left; column < right; ++column) {
            // The leading factor makes the product a size_t, so that it is not computed as an int.
            const Color32 pixel = image.Pixels()[std::size_t{1} * row * size.width + column];
            // The outline's limit is a fraction and is scaled to the byte range. In a map, 13 of
            // 255 is about a twentieth, so almost clear pixels at a letter's edge are ignored.
            if (isPage ? pixel.r >= font.ShadowAlphaMin * 255 : pixel.a >= 13) {
                least = {std::min<float>(least.x, column), std::min<float>(least.y, row)};
                // The far edge of a pixel is one past its index: a lone pixel in column 5 spans 5
                // to 6.
                most = {std::max<float>(most.x, column + 1), std::max<float>(most.y, row + 1)};
            }
        }
    // Nothing was painted, as for a space or an empty uv. Returning here also keeps the division
    // below from meeting a width or height of zero.
    if (least.x > most.x)
        return {};
    // Converts pixels to units of the area. An area 20 wide shown from 10 columns has a scale of
    // 2, so paint that starts 3 columns in begins 6 units from the left.
    const Vec2 scale = Vec2(area.width, area.height) / Vec2(right - left, bottom - top);
    const Vec2 corner = Vec2(area.x, area.y) + (least - Vec2(left, top)) * scale;
    return {corner.x, corner.y, (most.x - least.x) * scale.x, (most.y - least.y) * scale.y};
}

/// What each glyph of a line of the box paints, in units of the 480x320 screen, in either path.
std::vector<Rect> PaintedGlyphs(const OverlayContent::Line& line) {
    const BitmapFont& font = *Game::LocalizedFont();
    std::vector<Rect> glyphs;
    const auto add = [&](Rect glyph) {
        // Drops the empty rectangles of glyphs without paint, which leaves one rectangle for each
        // visible letter.
        if (glyph.width > 0)
            glyphs.push_back(glyph);
    };
    for (const BitmapMeshText* mesh : Scene::FindAll<BitmapMeshText>()) {
        if (mesh->Text != line.text || !mesh->Object().IsActive())
            continue;
        const float size = mesh->Object().Local().scale.x;
        const MeshData& data = mesh->GetRenderer().mesh->Data();
        // Each glyph is four vertices, with opposite corners at the first and the third.
        for (std::size_t i = 0; i + 3 < data.positions.size(); i += 4) {
            const Vec3 low = data.positions[i];
            const Vec3 high = data.positions[i + 2];
            // Mesh heights rise while the lines of the box count downwards, so the top edge comes
            // from the higher corner. For a line at 100 with a size of 20, a corner at 0.5 gives
            // 100 - 10 = 90.
            const Rect area{line.at.x + low.x * size, line.at.y - high.y * size,
                            (high.x - low.x) * size, (high.y - low.y) * size};
            const Vec2 uvLow = data.uvs[i];
            const Vec2 uvHigh = data.uvs[i + 2];
            add(Painted(area, {uvLow.x, uvLow.y, uvHigh.x - uvLow.x, uvHigh.y - uvLow.y},
                        *font.PageAtlas, font));
        }
    }
    // The GUI pass draws a line's glyphs round its anchor, nearer it than to any other line's,
    // which stand at least 16 units away.
    const float unit = Rez::BorderedScale();
    const Vec2 anchor = Rez::Vector2From480x320(line.at.x, line.at.y, true, true, true) / unit;
    for (const GuiQuad& quad : Gui::Quads()) {
        const bool isText =
            quad.texture == font.PageAtlas || quad.texture->Name().starts_with("fonts/map_medium");
        const Vec2 corner = quad.corners[0] / unit;
        const Vec2 far = quad.corners[2] / unit;
        const float middle = (corner.y + far.y) / 2;
        // Half of the 16 units between lines keeps the neighbours out. The margin on the left
        // admits a glyph that begins slightly before the anchor; to the right there is no limit,
        // as a line can be long.
        if (isText && corner.x >= anchor.x - 8 && std::abs(middle - anchor.y) < 8) {
            const Rect area{corner.x, corner.y, far.x - corner.x, far.y - corner.y};
            add(Painted(area, quad.uv, *quad.texture, font));
        }
    }
    return glyphs;
}

/// Loses a level in each language and path.
class LostHeaders : public testing::TestWithParam<std::tuple<Release, bool>>, public TestRuntime {
protected:
    LostHeaders() { OpenBlackScene(runtime, settings); }

    const SceneSettings settings{BuildSettings::Offline(std::get<0>(GetParam())),
                                 std::get<1>(GetParam())};
    SimulatedPlayer player{runtime, {.reactionTime = 0.12F}};
};

INSTANTIATE_TEST_SUITE_P(Played, LostHeaders,
                         testing::Combine(testing::Values(Release::IOS_Itunes_Pro_English,
                                                          Release::IOS_Itunes_Pro_Chinese),
                                          testing::Bool()),
                         [](const auto& game) {
                             return std::string(std::get<0>(game.param) ==
                                                        Release::IOS_Itunes_Pro_English
                                                    ? "English"
                                                    : "Chinese") +
                                    (std::get<1>(game.param) ? "Meshes" : "Immediate");
                         });

/// The first header stands 16 units over the second, or as much further as their glyphs need.
TEST_P(LostHeaders, StandApartJustEnoughForTheirGlyphs) {
    LoseLevel(runtime, settings, player.level, false);
    RunFrames();
    const auto& lines = LevelPlayer::LevelScreen().Frame().overlay.lines;
    ASSERT_EQ(lines[0].text, Game::LocalizedText(TextKey::OVERLAY_LEVELLOST_HEADER1));
    ASSERT_EQ(lines[1].text, Game::LocalizedText(TextKey::OVERLAY_LEVELLOST_HEADER2));
    const std::vector<Rect> first = PaintedGlyphs(lines[0]);
    const std::vector<Rect> second = PaintedGlyphs(lines[1]);
    // Guards the measurement itself: a glyph missed, or one taken from another line, would change
    // the number. Letters are counted after decoding, because a Chinese character takes several
    // bytes in UTF-8, and spaces are left out because they paint nothing.
    ASSERT_EQ(first.size(),
              DecodeUtf8(lines[0].text).size() - std::ranges::count(lines[0].text, ' '));
    ASSERT_EQ(second.size(),
              DecodeUtf8(lines[1].text).size() - std::ranges::count(lines[1].text, ' '));

    // How much closer together the two could be before some glyph of one touched one of the other.
    float room = infinity;
    for (const Rect& above : first)
        for (const Rect& below : second) {
            EXPECT_FALSE(Overlap(above, below));
            // Only glyphs that share some columns can meet when the lines move together, so the
            // others do not limit the room.
            if (above.x < below.XMax() && below.x < above.XMax())
                room = std::min(room, below.y - above.YMax());
        }
    // The height beyond the usual 16 units. With the second header at 100 and the first at 81, the
    // lift is 3.
    const float lift = lines[1].at.y - 16 - lines[0].at.y;
    EXPECT_GE(lift, 0);
    // Headers at the usual distance may have any room to spare. A raised one must have been raised
    // no more than needed, so less than half a unit may remain.
    if (lift > 0) {
        EXPECT_LT(room, 0.5F) << "raised by " << lift;
    }
}

// Loses a level in the mesh path; the parameter chooses between a single continent and a World
// Tour.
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
    // The tour needs a further line for the high score, so its score line stands 21.5 higher: 174
    // below the top of the box instead of 195.5.
    const float scoreLine = tour ? lastLine - lineSep : lastLine;
    // One and a half line steps are 32.25, so the second header stands 32.25 above the score line
    // and the first 48.25.
    EXPECT_FLOAT_EQ(LineY({OVERLAY_LEVELLOST_HEADER1}), scoreLine - 16 - 1.5F * lineSep);
    EXPECT_FLOAT_EQ(LineY({OVERLAY_LEVELLOST_HEADER2}), scoreLine - 1.5F * lineSep);
    if (tour) {
        EXPECT_FLOAT_EQ(LineY({OVERLAY_LEVELLOST_GAMESCORE_FINAL_FORMAT}), scoreLine);
        // The high score line reads differently for a new record and for a standing one, and
        // either is accepted, since the test is about the position.
        EXPECT_FLOAT_EQ(
            LineY({OVERLAY_LEVELWON_HIGHSCORE_NEW, OVERLAY_LEVELWON_HIGHSCORE_CURRENT_FORMAT}),
            scoreLine + 1.5F * lineSep);
    } else {
        EXPECT_FLOAT_EQ(LineY({OVERLAY_LEVELLOST_NOSCORING}), scoreLine);
    }
}

TEST_P(LevelScreen, EveryButtonLiesOnTheScreenClearOfThoseThatShowWithIt) {
    const auto expectLaidOut = [](std::string_view moment) {
        SCOPED_TRACE(fmt::format("{} at {}x{}", moment, Screen::Width(), Screen::Height()));
        // Where a tap lands and what is drawn are checked apart, as the one could be right while
        // the other is not.
        ExpectOnScreenAndApart(EnabledHitRectangles(Hud()));
        std::vector<Placed> pictures = ShownButtonPictures();
        // All the pictures must lie on the screen, so this comes before the quest buttons are
        // taken out for the test of overlaps.
        ExpectOnScreen(pictures);
        // The quest buttons lie dimmed under an overlay's veil, and a box's button may cover them.
        if (Hud().State().overlay.HasBox())
            std::erase_if(pictures, [](const Placed& picture) {
                return IsOn(picture, Hud().MapButton()) || IsOn(picture, Hud().DigButton());
            });
        ExpectApart(pictures);
    };
    // From the 3:2 shape of the 480x320 layout through a squarer and a much wider screen to an
    // upright one.
    for (const PixelSize size : {PixelSize{960, 640}, {1024, 768}, {1600, 720}, {600, 900}}) {
        // The frames let the screen take up the new size before a level is opened and laid out on
        // it.
        window.size = size;
        RunFrames();
        StandWithMap(0);
        hand.Click(Hud().MapButton());
        level.HurryOverlay();
        expectLaidOut("the map");
        level.Continue();
        hand.Wait(1);
        // Makes sure that the moment is the intended one; with the button disabled, the layout
        // check would pass without having looked at it.
        ASSERT_TRUE(Hud().DigButton().IsEnabled());
        expectLaidOut("the quest's buttons");

        Open(northAmerica);
        level.GetBitten();
        level.HurryOverlay();
        ASSERT_TRUE(Hud().RetryButton().IsEnabled());
        expectLaidOut("a bite");
    }
}

// A suite of its own, so that tests which reach into the mesh objects run with the parameter true
// and not in the GUI path, while sharing the fixture.
class MeshLevelScreen : public LevelScreen {};
INSTANTIATE_TEST_SUITE_P(Played, MeshLevelScreen, testing::Values(true));

TEST_P(MeshLevelScreen, ButtonsLieOnTheirHitRectanglesOnEveryScreen) {
    for (const PixelSize size : {PixelSize{960, 640}, {1024, 768}, {1600, 720}, {600, 900}}) {
        window.size = size;
        RunFrames();
        StandWithMap(0);
        ASSERT_EQ(Screen::Size(), Vec2(size.width, size.height));

        const InGameContainer& gui = *Hud().meshGUI;
        // The last camera in the list is the one through which the interface's meshes are
        // measured, not the one that views the level.
        const Camera& camera = *Scene::FindAll<Camera>().back();
        for (const auto& [parts, button] :
             {std::pair{&gui.outcomeContinueButton, &Hud().ContinueButton()},
              {&gui.outcomeRetryButton, &Hud().RetryButton()},
              {&gui.questButtonMap, &Hud().MapButton()},
              {&gui.questButtonDig, &Hud().DigButton()}}) {
            const Bounds drawn = parts->button->Object().Get<Renderer>().WorldBounds();
            const Rect hit = button->GetRect();
            // Hit rectangles count down from the top and projected points up from the bottom. On a
            // screen 640 high, a button from 500 to 560 has its lower edge at 80 and its upper
            // edge at 140.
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
    // Checked straight after the click: the retry must vanish at once, while the chosen button
    // stays until the box has faded. The opacity above zero proves that the fade is still under
    // way.
    EXPECT_FALSE(retry.IsActive());
    EXPECT_TRUE(onward.IsActive()) << "it fades with the box";
    EXPECT_GT(Hud().Frame().boxOpacity, 0);
}

TEST_P(MeshLevelScreen, TheShowersCoinsFallAndStayOnTheirSheet) {
    StandWithMap(0);
    MeshCoinWaterfall& shower = *Hud().meshGUI->coinWaterfall;
    shower.Initialize(1);
    const Renderer& coin = shower.Object().Children().at(0)->Get<Renderer>();
    // An upper bound for the first step; from then on each height is compared with the one before,
    // so the coin may neither rise nor rest.
    float height = 2;
    for (int step = 1; step < 75; ++step) {
        shower.UpdateGUI(static_cast<float>(step) / 100);
        EXPECT_LT(coin.Object().Position().y, height);
        height = coin.Object().Position().y;
        // A coordinate that the clamp leaves unchanged lies between 0 and 1, so no frame of the
        // coin's animation reaches beyond its picture.
        for (const Vec2 uv : coin.mesh->Data().uvs)
            EXPECT_EQ(uv, glm::clamp(uv, 0.0F, 1.0F));
    }
    // Well past the last step of the loop the fall is over, and the coin must be switched off
    // rather than left in view.
    shower.UpdateGUI(1.5F);
    EXPECT_FALSE(coin.Object().IsActive());
}

} // namespace
} // namespace fangrove
