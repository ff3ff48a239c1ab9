/*
 * Draws small scenes with the real renderer, offscreen, and checks single pixels; the later tests
 * feed the asset loader good, damaged and missing files. A drawing test sets up a camera and
 * objects, and Draw then runs one frame and returns the picture. Image rows count from the top
 * while screen points count from the bottom, which is why tests that look up a projected point use
 * 100 - y. The asset tests write their files into a temporary folder that serves as the asset
 * root.
 */
#include "platform/animation/animation.h"
#include "platform/desktop/sdl_window.h"
#include "platform/storage/temporary_folder.h"
#include "support/held_to_permissions.h"
#include "support/near.h"
#include "support/test_runtime.h"

#include <sanitizer/lsan_interface.h>

#include <fstream>
#include <sstream>
#include <thread>

namespace fangrove {
namespace {

using namespace testing;

// Opened as binary so that PNG and model bytes arrive unchanged. A file that cannot be opened
// gives an empty string rather than an error.
std::string ReadFile(const std::filesystem::path& path) {
    std::ostringstream bytes;
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    return bytes.str();
}

class Painter : public Component {
public:
    std::function<void()> paint;

private:
    // The function must be set before the first frame that draws the GUI, since calling an empty
    // std::function throws.
    void OnGUI() override { paint(); }
};

/// The real renderer, with no display, at 100x100.
class DrawingTest : public Test {
protected:
    Image Draw() {
        const auto path = folder.path / "frame.png";
        // This only asks for the capture; the frame that follows writes the file, so the read has
        // to come last. Each call overwrites the same file and also moves the scene on by a frame.
        Screen::CaptureToFile(path);
        runtime.RunFrame();
        return Image::Decode(ReadFile(path)).value();
    }

    static Vec3 Rgb(Color32 pixel) { return {pixel.r, pixel.g, pixel.b}; }

    // Spans one unit right and up from the corner. Its two triangles, 0-1-2 and 2-3-0, run the
    // same way round, which matters where back faces are hidden.
    static Renderer& AddSquare(Vec3 corner, const MaterialPtr& material) {
        return Scene::AddObject("Square", corner)
            .Add<Renderer>(material,
                           Mesh::Create({.positions = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}},
                                         .uvs = {{0, 0}, {1, 0}, {1, 1}, {0, 1}},
                                         .subMeshes = {{0, 1, 2, 2, 3, 0}}}));
    }

    static Camera& AddWorldCamera() {
        auto& camera = Scene::AddObject("Camera").Add<Camera>();
        camera.layer = Layer::World;
        camera.orthographic = false;
        return camera;
    }

#ifdef __SANITIZE_ADDRESS__
    // The graphics driver keeps some memory to the end, and is unloaded before it can be named.
    __lsan::ScopedDisabler driverLeaks;
#endif
    // Members are torn down in reverse, so the runtime goes before the folder that it writes into.
    TemporaryFolder folder;
    Runtime runtime{{.window = std::make_unique<SdlWindow>(
                         SdlWindow::Options{.size = {100, 100}, .offscreen = true})}};
};

TEST_F(DrawingTest, TransparentSurfacesGoBackToFrontWithTheirOwnMaterials) {
    Scene::AddObject("Camera").Add<Camera>();
    const auto shared = Material::Create(Shader::Sprite, nullptr, {0, 0, 1});
    // OwnMaterial gives this square a material of its own; were the shared one changed, the two
    // other squares would turn red too.
    AddSquare({0, 0, 1}, shared).OwnMaterial().color = {1, 0, 0, 0.5F};
    AddSquare({-0.5F, 0, 2}, shared);
    AddSquare({-1, -1, 2}, shared).Object().SetActive(false);
    const Image image = Draw();
    // A world unit covers 50 pixels about the centre, so pixel (35, 25) is the point (-0.3, 0.5),
    // where only the blue square lies. Pixel (60, 25) is (0.2, 0.5), where half-transparent red
    // over blue gives (128, 0, 128), although the nearer red square was added first. Pixel (25,
    // 75) falls on the inactive square and stays black.
    EXPECT_THAT(Rgb(image.At(35, 25)), IsNear({0, 0, 255}, 2));
    EXPECT_THAT(Rgb(image.At(60, 25)), IsNear({128, 0, 128}, 2));
    EXPECT_THAT(Rgb(image.At(25, 75)), IsNear({0, 0, 0}, 2));
}

TEST_F(DrawingTest, AMeshWithMoreVerticesThanTwoBytesCanNumberDrawsThemAll) {
    Scene::AddObject("Camera").Add<Camera>();
    // Two bytes number vertices up to 65,535. Cut down to that, index 70,000 would become 4,464,
    // one of the unused vertices at the origin, and the square would vanish.
    for (const std::size_t unused : {std::size_t{0}, std::size_t{70'000}}) {
        MeshData square{.positions = std::vector<Vec3>(unused, Vec3(0))};
        for (const Vec3 corner : {Vec3(0, 0, 0), Vec3(1, 0, 0), Vec3(1, 1, 0), Vec3(0, 1, 0)})
            square.positions.push_back(corner);
        const auto first = static_cast<std::uint32_t>(unused);
        square.subMeshes = {{first, first + 1, first + 2, first + 2, first + 3, first}};
        SceneObject& object = Scene::AddObject("Square", {-0.5F, 0, 2});
        object.Add<Renderer>(Material::Create(Shader::Sprite, nullptr, {0, 0, 1}),
                             Mesh::Create(std::move(square)));
        EXPECT_THAT(Rgb(Draw().At(35, 25)), IsNear({0, 0, 255}, 2)) << unused;
        // Otherwise the first square would still be in view and the second pass could succeed
        // without drawing its own.
        object.SetActive(false);
    }
}

TEST_F(DrawingTest, TheGuiIsUprightOrderedByDepthAndNeutralAtAHalf) {
    constexpr Color32 red{200, 0, 0};
    constexpr Color32 green{0, 200, 0};
    const auto redOverGreen = std::make_shared<Texture>(Image{{1, 2}, {red, green}});
    // The function borrows the test's local variables, so no frame may run once the test body has
    // ended.
    Scene::AddObject("Painter").Add<Painter>().paint = [&] {
        // A tint of one half leaves the texture's colours as they are: 200 comes out as 200.
        Gui::DrawTextureRegion({0, 0, 50, 100}, redOverGreen, Gui::wholeTexture,
                               {0.5F, 0.5F, 0.5F, 0.5F});
        // The greater depth puts what follows underneath, although it is drawn later; without that
        // the white would lie over the red and green.
        Gui::SetDepth(1);
        Gui::DrawTexture({0, 0, 100, 100}, Texture::Solid(Color::White()), Color::White(0.5F));
    };
    const Image image = Draw();
    EXPECT_THAT(Rgb(image.At(25, 5)), IsNear(Rgb(red), 2));
    EXPECT_THAT(Rgb(image.At(25, 95)), IsNear(Rgb(green), 2));
    EXPECT_THAT(Rgb(image.At(75, 50)), IsNear(Vec3(128), 2));
}

TEST_F(DrawingTest, TheWorldFadesIntoTheHazeAndScreenPointsMatchThePicture) {
    Camera& camera = AddWorldCamera();
    // The square stands 5 away in haze that runs from 0 to 10, so its red is about half replaced
    // by blue.
    camera.atmosphere = {.haze = {0, 0, 1}, .hazeStart = 0, .hazeEnd = 10};
    AddSquare({0, 0, 5}, Material::Create(Shader::Baked, nullptr, {1, 0, 0})).layer = Layer::World;
    const Vec3 middle(0.5F, 0.5F, 5);
    const Vec2 point = camera.WorldToScreenPoint(middle);
    EXPECT_THAT(Rgb(Draw().At(RoundToInt(point.x), 100 - RoundToInt(point.y))),
                IsNear({125, 0, 130}, 4));
    // Goes the other way: the ray through the same screen point must meet the plane z = 5 where
    // the point came from.
    EXPECT_THAT(camera.ScreenPointToRay(point).HitPlane({0, 0, 5}, forwardAxis).value(),
                IsNear(middle));
}

TEST_F(DrawingTest, OnlyAClosedSurfaceHidesItsBackFaces) {
    AddWorldCamera();
    for (const bool closed : {false, true}) {
        for (const bool turned : {false, true}) {
            const auto material = Material::Create(Shader::Foliage, nullptr, {1, 0, 0});
            material->showsBackFaces = !closed;
            // Turned about its far edge, the square covers the same pixels from behind.
            Renderer& square = AddSquare({turned ? 0.5F : -0.5F, -0.5F, 5}, material);
            square.layer = Layer::World;
            if (turned)
                square.Object().SetLocalRotation(AngleAxis(180, upAxis));
            // Black at the centre means that nothing was drawn. Of the four combinations that may
            // happen only for a closed surface seen from behind.
            EXPECT_EQ(Rgb(Draw().At(50, 50)) == Vec3(0), closed && turned)
                << "closed " << closed << ", turned " << turned;
            square.Object().SetActive(false);
        }
    }
}

TEST_F(DrawingTest, ASkinnedModelFollowsItsBones) {
    SceneObject& snake = Scene::AddObject("Snake");
    Assets::LoadModel("creatures/king_cobra")->AddTo(snake);
    Camera& camera = AddWorldCamera();
    camera.fieldOfView = 28;
    camera.Object().SetLocal(snake.FindDescendant("CameraAnchor")->Local());
    auto& animation = snake.Get<Animation>();

    animation.Play("StandardPose");
    const Image risen = Draw();
    // Taken while the snake is still risen; after the next pose the bone would give another point,
    // and the comparison needs the same pixel in both pictures.
    const Vec2 head = camera.WorldToScreenPoint(snake.FindDescendant("Head")->Position());
    animation.Play("Sleep");
    const Image asleep = Draw();
    const auto atHead = [&](const Image& image) {
        return Rgb(image.At(RoundToInt(head.x), 100 - RoundToInt(head.y)));
    };
    EXPECT_GT(head.y, 50);
    EXPECT_NE(atHead(risen), Vec3(0));
    // The raised head has left this pixel, so the mesh did move with the bones and not merely the
    // nodes.
    EXPECT_EQ(atHead(asleep), Vec3(0));
}

TEST_F(DrawingTest, AModelReadAheadIsReadyOnTheDeviceBeforeItsSceneAsksForIt) {
    Assets::LoadModelAhead("creatures/king_cobra");
    // The model is read and its pictures packed on other threads, at their own pace.
    for (int frame = 0; frame < 200; ++frame) {
        runtime.RunFrame();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }

    // Nothing held the model until now, so only the frames before can have got it ready.
    const ModelPtr cobra = Assets::LoadModel("creatures/king_cobra");
    // Checked before anything draws the model, since drawing could itself bring the data to the
    // device. Nodes without a mesh and materials without a texture have nothing to check.
    for (const Model::Node& node : cobra->nodes) {
        EXPECT_TRUE(!node.mesh || node.mesh->OnDevice()) << node.name;
        for (const MaterialPtr& material : node.materials)
            EXPECT_TRUE(!material->texture || material->texture->OnDevice()) << node.name;
    }
    SceneObject& snake = Scene::AddObject("Snake");
    cobra->AddTo(snake);
    snake.Get<Animation>().Play("StandardPose");
    Camera& camera = AddWorldCamera();
    camera.fieldOfView = 28;
    camera.Object().SetLocal(snake.FindDescendant("CameraAnchor")->Local());
    const Vec2 head = camera.WorldToScreenPoint(snake.FindDescendant("Head")->Position());
    EXPECT_NE(Rgb(Draw().At(RoundToInt(head.x), 100 - RoundToInt(head.y))), Vec3(0));
}

TEST_F(DrawingTest, AScreenshotThatCannotBeWrittenGivesAWarning) {
    const LogCapture log;
    // The folder "missing" is never made, so the file cannot be opened; the frame must carry on
    // and log the failure instead of throwing.
    Screen::CaptureToFile(folder.path / "missing" / "frame.png");
    runtime.RunFrame();
    EXPECT_THAT(log.warnings, ElementsAre(HasSubstr("frame.png")));
}

TEST(Assets, APictureDecodedWhenDrawnIsReadAgainFromItsFileThen) {
    const TemporaryFolder folder;
    TestRuntime game({.assets = folder.path});
    constexpr Color32 red{255, 0, 0, 255};
    for (const char* name : {"early.png", "late.png", "gone.png"})
        ASSERT_TRUE(Image({2, 1}, {red, red}).SavePng(folder.path / name));
    const TexturePtr early = Assets::LoadTexture("early", Assets::Decode::WhenDrawn);
    const TexturePtr late = Assets::LoadTexture("late", Assets::Decode::WhenDrawn);
    const TexturePtr gone = Assets::LoadTexture("gone", Assets::Decode::WhenDrawn);
    // The size is known before any pixels have been asked for.
    EXPECT_EQ(late->Width(), 2);

    // Each texture takes its own path: early starts decoding ahead, late decodes when its pixels
    // are taken, and gone is asked only after its file was removed.
    early->BeginDecoding();
    std::filesystem::remove(folder.path / "gone.png");
    EXPECT_EQ(early->TakePixels().At(1, 0), red);
    EXPECT_EQ(late->TakePixels().At(1, 0), red);
    const LogCapture log;
    // A lost file gives a picture of one pixel and one logged error, so the caller still has
    // something to draw.
    EXPECT_EQ(gone->TakePixels().Size(), (PixelSize{1, 1}));
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("gone")));
}

TEST(Assets, AMissingOrDamagedModelIsAnErrorThatNamesTheFile) {
    const std::string sound = ReadFile(Assets::Locate() / "creatures/redback.glb");
    const TemporaryFolder folder;
    TestRuntime game({.assets = folder.path});
    const auto load = [&](const std::string& bytes) {
        // The temporary stream closes at the end of this statement, so the bytes are on disk
        // before the model is read.
        std::ofstream(folder.path / "spider.glb", std::ios::binary) << bytes;
        game.RunFrames();
        // Drops the model of an earlier trial, which could otherwise be handed back in place of
        // the new bytes.
        Assets::UnloadUnused();
        Assets::LoadModel("spider");
    };
    const auto namesTheFile = ThrowsMessage<AssetError>(HasSubstr("spider"));
    EXPECT_THAT([] { Assets::LoadModel("spider"); }, namesTheFile);
    for (const std::size_t length : {std::size_t{0}, std::size_t{30}, sound.size() / 2})
        EXPECT_THAT([&] { load(sound.substr(0, length)); }, namesTheFile);

    // A wrong digit in the description either does no harm or is refused; it never crashes.
    int refused = 0;
    // A GLB file holds its JSON description first and then a chunk marked BIN. The description
    // starts at byte 20, after a 12-byte file header and an 8-byte chunk header, hence the lower
    // bound below.
    const std::size_t descriptionEnd = sound.find("BIN");
    for (int trial = 0; trial < 150; ++trial) {
        std::string bytes = sound;
        const auto from =
            static_cast<std::size_t>(Random::Range(20, static_cast<int>(descriptionEnd)));
        // Searching for 1 to 8 leaves out 9, so the replacement always changes the byte.
        bytes[bytes.find_first_of("12345678", from)] = '9';
        try {
            // Only AssetError counts as a refusal; any other exception escapes and fails the test.
            load(bytes);
        } catch (const AssetError&) {
            ++refused;
        }
    }
    // If no trial were refused, the damage would not have reached anything that the loader checks.
    EXPECT_GT(refused, 0);
}

TEST(Assets, AModelReadAheadIsLetGoByASceneThatDoesNotUseItAndItsFaultsAreReported) {
    const std::string spider = ReadFile(Assets::Locate() / "creatures/redback.glb");
    const TemporaryFolder folder;
    TestRuntime game({.assets = folder.path});
    const auto write = [&](const std::string& bytes) {
        std::ofstream(folder.path / "spider.glb", std::ios::binary) << bytes;
    };
    Scene::Register("Uses", [] { Assets::LoadModel("spider"); });
    Scene::Register("Ignores", [] {});
    const auto namesTheFile = ThrowsMessage<AssetError>(HasSubstr("spider"));

    write(spider);
    Assets::LoadModelAhead("spider");
    game.RunFrames();
    // Opening a scene that does not ask for the model lets go of the copy read ahead.
    game.runtime.Open("Ignores");
    // Were the model still held, this damage would go unseen.
    write(spider.substr(0, spider.size() / 2));
    EXPECT_THAT([&] { game.runtime.Open("Uses"); }, namesTheFile);

    // A fault met while reading ahead does not throw here; it comes out when a scene asks for the
    // model, and a scene that never asks opens normally.
    Assets::LoadModelAhead("spider");
    EXPECT_THAT([&] { game.runtime.Open("Uses"); }, namesTheFile);
    Assets::LoadModelAhead("missing");
    EXPECT_NO_THROW(game.runtime.Open("Ignores"));
}

// The root is the sounds folder, so both text files lie outside it. Joining an absolute path in
// std::filesystem discards the folder in front, so a plain join would not keep such a name inside.
TEST(Assets, ANameCannotClimbOutOfTheFolder) {
    const TestRuntime game({.assets = Assets::Locate() / "sounds"});
    EXPECT_TRUE(Assets::Exists("purchase.ogg"));
    EXPECT_FALSE(Assets::Exists("../texts/english.txt"));
    EXPECT_FALSE(Assets::Exists((Assets::Locate() / "texts/english.txt").string()));
}

TEST(Assets, AFileThatCannotBeSizedOrReadGivesAnErrorNamingIt) {
    const TemporaryFolder folder;
    const auto unreadable = folder.path / "unreadable.txt";
    std::ofstream(unreadable) << "text";
    std::filesystem::permissions(unreadable, std::filesystem::perms::none);
    const HeldToPermissions held;
    // Found out by trying to open the file, because a process with enough privilege can read it
    // whatever its permissions say. The guard above has to be in place first.
    const bool permissionsHold = !std::ifstream(unreadable);
    // The folder itself is listed as a path that exists but is not a readable file.
    std::vector<std::filesystem::path> files{folder.path / "missing.txt", folder.path};
    if (permissionsHold)
        files.push_back(unreadable);
    for (const auto& file : files)
        EXPECT_THAT([&] { Assets::ReadFile(file); },
                    ThrowsMessage<AssetError>(HasSubstr(file.string() + " cannot be read")));
    // Skipped only at the end, so the missing file and the folder have been checked by then.
    if (!permissionsHold)
        GTEST_SKIP() << "This system lets the tests read a file that permits no reading.";
}

} // namespace
} // namespace fangrove
