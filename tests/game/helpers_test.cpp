/*
 * Checks small game helpers one at a time: screen layout, camera size, quality choice, physical
 * scale, sound rotation, screenshot names and language files. HelperTest owns a test runtime; its
 * UseScreen resizes the window and builds a scene, while BuildSounds makes a scene with numbered
 * sources. Both run frames before they return, so the checks see a settled scene.
 */
#include "game/cam_set_ortho.h"
#include "game/cfg.h"
#include "game/debug/screenshot_taker.h"
#include "game/rez.h"
#include "game/sound_source.h"
#include "game/text/text_language.h"
#include "game/text/text_localization.h"
#include "platform/storage/temporary_folder.h"
#include "support/test_runtime.h"

#include <gmock/gmock.h>

#include <fstream>

namespace fangrove {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class HelperTest : public testing::Test, public TestRuntime {
public:
    /// The screen takes a new size with the next scene.
    void UseScreen(
        PixelSize size, Scene::Builder builder = [] {}) {
        window.size = size;
        RunFrames();
        Build(std::move(builder));
        RunFrames();
    }

    // Names each child by its index so that a played source can be recognised, and calls tune once
    // the sources are in place but before RunFrames.
    SoundSource& BuildSounds(int count, const std::function<void(SoundSource&)>& tune) {
        Build([&] {
            SceneObject& object = Scene::AddObject("Sounds");
            auto& sounds = object.Add<SoundSource>();
            for (int index = 0; index < count; ++index)
                sounds.sources.emplace_back(
                    object.AddChild(std::to_string(index))
                        .Add<AudioSource>(Assets::LoadAudioClip("sounds/level_won")));
            tune(sounds);
        });
        RunFrames();
        return *Scene::Find<SoundSource>();
    }
};

void ExpectNear(Rect actual, Rect expected) {
    EXPECT_NEAR(actual.x, expected.x, 0.01);
    EXPECT_NEAR(actual.y, expected.y, 0.01);
    EXPECT_NEAR(actual.width, expected.width, 0.01);
    EXPECT_NEAR(actual.height, expected.height, 0.01);
}

TEST_F(HelperTest, TheCanvasIsCentredAndStretchedPlacesAreNot) {
    UseScreen({1024, 768});
    // The 480 by 320 canvas is scaled by 1024 / 480 = 2.133 to a height of 682.667, and the
    // remaining 85.333 pixels are split evenly above and below.
    ExpectNear(Rez::RectCoveringCanvas(), {0, 42.667F, 1024, 682.667F});

    UseScreen({1136, 640});
    ExpectNear(Rez::RectCoveringCanvas(), {88, 0, 960, 640});
    // Here the scale is 2. The offsets are taken from the right and bottom edges of the canvas: 88
    // + 960 - 20 = 1028 and 640 - 40 = 600.
    ExpectNear(Rez::RectFrom480x320Bordered(10, 20, 100, 50, false, false), {1028, 600, 200, 100});
    // The position is stretched over the full width, 240 / 480 * 1136 = 568, while the size keeps
    // the uniform scale of 2.
    ExpectNear(Rez::RectFrom480x320(240, 0, 100, 100), {568, 0, 200, 200});
    ExpectNear(Rez::RectFrom480x320Advanced(0, 0, 100, 100, true, true, 0.5F, false),
               {0, 0, 150, 150});
}

// At 4:3 the size grows to 1.5 / 1.3333 = 1.125; at 16:9, wider than 3:2, it stays 1.
TEST_F(HelperTest, TheCameraDrawsBackOnlyOnANarrowScreen) {
    for (const auto& [size, expected] :
         {std::pair{PixelSize{1024, 768}, 1.125F}, {{1280, 720}, 1}}) {
        UseScreen(size,
                  [] { Scene::AddObject("Camera").Add<Camera>().Object().Add<CamSetOrtho>(); });
        EXPECT_FLOAT_EQ(Camera::Main().orthographicSize, expected);
    }
}

TEST_F(HelperTest, TheScreenSizeChoosesTheQualityOnceAndForAll) {
    // These statics outlive the test, so their values are saved here and put back at the end. Keep
    // the checks between as EXPECT, since an ASSERT would return before the restore.
    const bool detected = Cfg::resDetected;
    const bool lowRes = Cfg::useLowRes;
    const struct {
        PixelSize size;
        bool lowRes;
        const char* quality;
    } cases[]{{{640, 360}, true, "Fast"}, {{800, 480}, false, "Simple"}};
    for (const auto& [size, low, quality] : cases) {
        SCOPED_TRACE(quality);
        UseScreen(size);
        // Without this reset, the detection of the first case would decide the second case too.
        Cfg::resDetected = false;
        Cfg::TryDetectResolution();
        EXPECT_EQ(Cfg::useLowRes, low);
        EXPECT_EQ(Screen::qualityNames.at(Screen::QualityLevel()), quality);
        const Screen::Rotations rotations = Screen::PermittedRotations();
        EXPECT_TRUE(rotations.automatic && rotations.landscapeLeft && rotations.landscapeRight);
        EXPECT_FALSE(rotations.portrait || rotations.portraitUpsideDown);
    }
    UseScreen({640, 360});
    Cfg::TryDetectResolution();
    EXPECT_FALSE(Cfg::useLowRes) << "the first screen decides";
    Cfg::resDetected = detected;
    Cfg::useLowRes = lowRes;
}

TEST(PhysicalScaleTest, FollowsTheDensityAndGuessesWithoutOne) {
    const struct {
        float dpi;
        float scale;
        const char* logged;
    } cases[]{{326, 1.25F, "Device dpi: 326"}, {0, 0.75F, "Device dpi is unknown"}};
    for (const auto& [dpi, scale, logged] : cases) {
        auto window = std::make_unique<HeadlessWindow>();
        window->dpi = dpi;
        // The density is set on the window before the runtime takes it over, hence a runtime per
        // case and no fixture.
        const TestRuntime test({.window = std::move(window)});
        EXPECT_FLOAT_EQ(Rez::ComputePhysicalScale(), scale);
        EXPECT_EQ(test.log.Count(logged), 1) << logged;
    }
}

TEST_F(HelperTest, SoundsTakeTurnsAndVaryOnlyWithAWholeRange) {
    SoundSource& sounds = BuildSounds(3, [](SoundSource& source) {
        source.cycleAutomaticly = false;
        source.minPitch = 0.5F;
        source.minVolume = 0.2F;
        source.maxVolume = 0.3F;
    });
    EXPECT_FALSE(sounds.sources[0]->IsPlaying());

    std::string order;
    for (int play = 0; play < 4; ++play) {
        const AudioSource& played = *sounds.PlayAudio();
        order += played.Name();
        EXPECT_EQ(played.pitch, 1);
        EXPECT_NEAR(played.volume, 0.25, 0.051);
    }
    EXPECT_EQ(order, "0120");
}

TEST_F(HelperTest, AutomaticSoundsWaitOutTheirDelay) {
    const SoundSource& sounds = BuildSounds(2, [](SoundSource& source) {
        // An initial delay of -1 gives way to the regular 0.5 seconds, and an initial index of -1
        // starts with source 1, the last of two. Source 0 then follows at 1.0.
        source.initialDelay = -1;
        source.initialIndex = -1;
        source.minDelay = source.maxDelay = 0.5F;
    });
    const double start = Time::Now();
    for (const auto& [index, due] : {std::pair{1, 0.5}, {0, 1.0}}) {
        const auto& source = sounds.sources.at(index);
        ASSERT_TRUE(RunUntil([&] { return source->IsPlaying(); }));
        EXPECT_NEAR(Time::Now() - start, due, 0.04);
    }
}

TEST_F(HelperTest, AScreenshotNeverTakesAnExistingName) {
    const TemporaryFolder folder;
    ScreenshotTaker taker;
    taker.path = folder.path / "Shot";
    for (const char* name : {"Shot.png", "Shot1.png", "Shot2.png"}) {
        EXPECT_EQ(taker.NextFreePath(), folder.path / name);
        std::ofstream(folder.path / name) << "picture";
    }
}

TEST_F(HelperTest, ALanguageFileIsReadAsItStands) {
    Build([] {
        auto& texts = Scene::AddObject("Texts").Add<TextLocalization>();
        texts.textLanguageTemplate = []() -> TextLanguage& {
            auto& language = Scene::AddObject("Language").Add<TextLanguage>();
            // The sample covers a repeated key, where the later text wins, a blank line that is
            // skipped silently, inner and trailing spaces that are kept, a key with an empty text,
            // and a key with no separator, which counts as missing.
            language.languageFile = "STORY_LINE1 old\r\n\r\nSTORY_LINE2 two  spaces \nSTORY_LINE3 "
                                    "\nSTORY_LINE4\nSTORY_LINE1 new";
            return language;
        };
    });
    auto& texts = *Scene::Find<TextLocalization>();
    EXPECT_THROW(texts.LookupText(TextKey::STORY_LINE1), std::logic_error);
    texts.Initialize();

    std::vector<std::string> read;
    for (const int line : {0, 1, 2, 3, 3})
        read.push_back(texts.LookupText(TextKey::STORY_LINE1 + line));
    EXPECT_THAT(read, ElementsAre("new", "two  spaces ", "", "[MISSING!]", "[MISSING!]"));
    EXPECT_THAT(log.warnings,
                ElementsAre(HasSubstr("no separator"), HasSubstr("Could not lookup")));
    // One error is logged for each key with no text. Three keys have one, among them STORY_LINE3
    // with its empty text.
    EXPECT_EQ(log.errors.size(), textKeyNames.size() - 3);
}

} // namespace
} // namespace fangrove
