/*
 * Runs a GUI engine inside a test fixture and checks the touch events, mesh vertices, resource
 * paths and log lines that come out. The fixture tests work on the root view, engine and captured
 * log that ViewFixture supplies, and call Open again where they need another window size, another
 * draw mode or a fresh scene. Input is injected first and frames are run after it, since results
 * are read from the state those frames leave. The Atlas tests use no engine and hand JSON text
 * straight to the parser.
 */
#include "support/log_file.h"
#include "views/engine/atlas_loader.h"
#include "views/engine/engine.h"
#include "views/engine/new_gui_text.h"
#include "views/engine/scene_selector.h"
#include "views/ui/controls.h"
#include "views/ui/image.h"
#include "views/view_fixture.h"

namespace fangrove {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;
using ui::Frame;

constexpr auto Near = [](Vec2 expected) {
    return testing::Truly([=](Vec2 actual) { return glm::distance(actual, expected) < 0.01F; });
};

struct TouchRecorder : EngineFacade::ShapeEventHandler {
    std::vector<std::string> events;

    void OnTouchDown(EngineFacade::View&) override { events.emplace_back("down"); }
    void OnTouchLeave(EngineFacade::View&) override { events.emplace_back("leave"); }
    void OnTouchReturn(EngineFacade::View&) override { events.emplace_back("return"); }
    void OnTouchCancel(EngineFacade::View&) override { events.emplace_back("cancel"); }
    void OnTouchOther(EngineFacade::View&) override { events.emplace_back("other"); }
    void OnTouchRelease(EngineFacade::View&) override { events.emplace_back("release"); }
    // Hands over the events and leaves the list empty, so the next call returns just what came
    // after this one.
    std::vector<std::string> Take() { return std::exchange(events, {}); }
};

class Touches : public ViewFixture {};

TEST_F(Touches, LandWhereViewsAreDrawnOnAnyScreen) {
    // The GUI is 480 by 320 units, scaled by the smaller of the two ratios and centred. For 1024
    // by 768 the scale is 1024 / 480 = 2.133, which makes the GUI 682.67 pixels high and leaves
    // (768 - 682.67) / 2 = 42.667 above it. For 1600 by 720 the scale is 2.25 and (1600 - 1080) /
    // 2 = 260 is left at the side.
    const std::pair<PixelSize, Vec2> screens[] = {
        {{960, 640}, {0, 0}}, {{1024, 768}, {0, 42.667F}}, {{1600, 720}, {260, 0}}};
    for (const auto& [size, corner] : screens) {
        window.size = size;
        Open(UIDrawMode::Mesh);
        EXPECT_THAT(engine->input->ToPixels({0, 0}), Near(corner));

        // GUI y lies along world z, hence 100, 0, 50 for the point 100, 50. The camera gives the
        // pixel where that point is drawn, and the input controller must turn it back into the
        // same point.
        const Vec3 world = TransformPoint(Impl(*root).Object().WorldMatrix(), {100, 0, 50});
        runtime.InjectPointer(Camera::Main().WorldToScreenPoint(world), true);
        RunFrames();
        EXPECT_THAT(engine->input->Position(), Near({100, 50}));
    }
}

TEST_F(Touches, AreToldApartAsTapsDoubleTapsAndSwipes) {
    struct : NewGUIInputListener {
        std::string heard;
        void OnTouchSwipe(const NewGUIInputController&) override { heard += "swipe "; }
        void OnSingleRelease(const NewGUIInputController&) override { heard += "single "; }
        void OnMultiRelease(const NewGUIInputController&) override { heard += "multi "; }
    } listener;
    engine->input->AddInputListener(listener);
    const auto stroke = [&](float length) {
        PressAt(100, 100);
        PressAt(100 + length, 100);
        Release();
    };

    // A stroke of 63 units still counts as a tap and one of 65 as a swipe. The second tap follows
    // at once and is heard as multi; the pause ends that series. The last tap is single although
    // it directly follows a stroke, so a swipe does not begin a double tap.
    stroke(63);
    stroke(0);
    RunSeconds(0.3);
    stroke(65);
    stroke(0);
    EXPECT_EQ(listener.heard, "single multi swipe single ");
}

TEST_F(Touches, ReachAChildOnlyWhereItIsNotClipped) {
    // The child covers 150 to 250 on both axes and the parent 100 to 200, so only the part from
    // 150 to 200 can be touched.
    ui::View& parent = Add(*root, Frame::make(100, 100, 100, 100));
    parent.setClipsChildren(true);
    ui::View& child = Add(parent, Frame::make(50, 50, 100, 100));
    TouchRecorder outer;
    TouchRecorder inner;
    parent.addEventHandler(outer);
    child.addEventHandler(inner);
    int clicks = 0;
    child.AddClickAction([&] { ++clicks; });

    // The move to 161, 160 stays on the child and tells it nothing. The parent hears leave while
    // the touch is on its child, and return at 120, 120, which the child does not cover.
    PressAt(160, 160);
    PressAt(161, 160);
    PressAt(120, 120);
    PressAt(160, 160);
    Release();
    EXPECT_THAT(inner.Take(), ElementsAre("down", "leave", "return", "release"));
    EXPECT_THAT(outer.Take(), ElementsAre("down", "leave", "return", "leave", "release"));

    // 220 lies inside the child's frame but beyond the parent's edge at 200, so the child is left
    // and the release becomes a cancel.
    PressAt(160, 160);
    PressAt(220, 160);
    Release();
    EXPECT_THAT(inner.Take(), ElementsAre("down", "leave", "cancel"));

    // A touch that began outside reaches the child as other and not as down, and its release makes
    // no click. The one click counted comes from the first stroke.
    PressAt(220, 160);
    PressAt(160, 160);
    Release();
    EXPECT_THAT(inner.Take(), ElementsAre("other"));
    EXPECT_EQ(clicks, 1);
}

TEST_F(Touches, GiveATextFieldTheKeyboard) {
    EngineFacade::View& view =
        *Engine::createView("IBUITextField", "field", " ", 0, root.Get(),
                            {{"textfield", UIData::MakeProperty<UIData::UIValue>(">")}});
    view.setSize(100, 20);
    EXPECT_EQ(Impl(view).Name(), "View ( IBUITextField ) ( IBUITextField ) ");
    TouchRecorder behind;
    root->addEventHandler(behind);
    const auto type = [&](const char* text) {
        runtime.Inject(TextTyped{text});
        RunFrames();
        return Impl(view).Object().Get<NewGUIText>().text;
    };

    EXPECT_EQ(type("x"), ">");
    ClickAt(10, 10);
    EXPECT_THAT(behind.Take(), ElementsAre("down", "cancel"));
    // The backspace removes the whole multi-byte character before it and leaves the a in place.
    // The line break adds nothing and gives up the keyboard: c still arrives, being in the same
    // event, but the d typed next does not.
    EXPECT_EQ(type("a蛇\b\nc"), ">ac");
    EXPECT_EQ(type("d"), ">ac");
    ClickAt(10, 10);
    ClickAt(200, 200);
    EXPECT_EQ(type("e"), ">ac");
}

TEST_F(Touches, PassOverListenersThatAreGone) {
    TouchRecorder staying;
    {
        // Both listeners are destroyed at the end of this block while still registered by the
        // test. The click that follows must pass them over and still reach staying.
        TouchRecorder gone;
        NewGUIInputListener alsoGone;
        Engine::addEventHandler(gone);
        root->addEventHandler(gone);
        engine->input->AddInputListener(alsoGone);
    }
    Engine::addEventHandler(staying);
    ClickAt(10, 10);
    EXPECT_THAT(staying.Take(), ElementsAre("down", "release"));
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(Touches, ChooseASceneByScreenHalf) {
    // The halves meet at 160, so 150 is in the top one and 170 in the bottom one. Open is needed
    // in each round because the click has replaced the scene.
    for (const auto& [y, scene] : {std::pair(150.0F, "Top"), std::pair(170.0F, "Bottom")}) {
        Scene::Register(scene, [] {});
        Open(UIDrawMode::Mesh);
        auto& selector = Scene::AddObject("Selector").Add<SceneSelector>();
        selector.inputController = engine->input;
        selector.topHalfSceneName = "Top";
        selector.bottomHalfSceneName = "Bottom";
        ClickAt(240, y);
        EXPECT_EQ(Scene::Name(), scene);
    }
}

class Meshes : public ViewFixture {
protected:
    /// The GUI rectangle around a view's vertices.
    static Rect Drawn(ui::View& view) {
        // Rebuilds the mesh first, so that fields a test has just set on the RectMesh are in it.
        RectMesh(view).UpdateMesh();
        const Bounds& box = RendererOf(view).mesh->LocalBounds();
        return {box.Min().x, box.Min().z, 2 * box.extents.x, 2 * box.extents.z};
    }
};

TEST_F(Meshes, ClipABackgroundAndItsPictureAlike) {
    ui::View& view = Add(*root, Frame::make(10, 300, 40, 40));
    view.setColor(1, 0, 0, 1);
    view.setAlpha(0.5F);
    RectMesh(view).atlasSpriteName = "caught10.png";
    // The view would reach y = 340, but the GUI ends at 320, so 20 of its 40 units are left.
    EXPECT_EQ(Drawn(view), (Rect{10, 300, 40, 20}));

    const MeshData& mesh = RendererOf(view).mesh->Data();
    const Rect uv = AtlasLoader::GenerateUVRectForTextureInfo(
        engine->atlas->TextureInfoForFilename("caught10.png"));
    EXPECT_EQ(mesh.colors[0], (Color32{255, 0, 0, 127}));
    // The lower half is clipped away, so the picture must stop at its middle instead of being
    // squeezed. Texture y runs upwards, which puts the picture's top edge at YMax.
    EXPECT_FLOAT_EQ(mesh.uvs[0].y, uv.YMax());
    EXPECT_FLOAT_EQ(mesh.uvs[1].y, uv.Center().y);
    EXPECT_EQ(RendererOf(view).SharedMaterial(), engine->atlas->material);
}

TEST_F(Meshes, ShrinkCutAndAnchorText) {
    // A character is 24 by 24 at full size. AB is 48 wide, so centring it in 100 by 50 puts it at
    // (100 - 48) / 2 = 26 and (50 - 24) / 2 = 13. A box 12 high halves it. Shrinking stops at a
    // third, 8 by 8; after that, characters give way to two dots, which stay even in a box of 10
    // that they overflow at 16.
    const struct {
        const char* text;
        ui::Size box;
        TextAnchor anchor;
        Rect line;
    } cases[] = {
        {"AB", {100, 50}, TextAnchor::MiddleCenter, {26, 13, 48, 24}},
        {"AB", {100, 12}, TextAnchor::UpperRight, {76, 0, 24, 12}},
        {"ABCD", {48, 40}, TextAnchor::LowerLeft, {0, 28, 48, 12}},
        // At the smallest scale, "AB.." and then "..".
        {"ABCDEFGH", {40, 40}, TextAnchor::UpperLeft, {0, 0, 32, 8}},
        {"ABC", {10, 40}, TextAnchor::UpperLeft, {0, 0, 16, 8}},
    };
    for (const auto& [text, box, anchor, line] : cases) {
        ui::View& view = Add(*root, {.size = box});
        RectMesh(view).text = text;
        RectMesh(view).Anchor = anchor;
        EXPECT_EQ(Drawn(view), line) << text;
    }
}

TEST_F(Meshes, NeverCutTextThatShrinkingHasFitted) {
    ui::View& view = Add(*root, {});
    RectMesh(view).text = "ABCDEFG";
    // Seven characters need 168 units at full size and 56 at the smallest scale, so shrinking
    // alone fits every width in this range. Rounding must not cost a character; at four vertices
    // each they make 28.
    for (int width = 57; width < 168; ++width) {
        view.setSize(static_cast<float>(width), 24);
        ASSERT_NEAR(Drawn(view).width, width, 0.01);
        ASSERT_EQ(RendererOf(view).mesh->Data().positions.size(), 4U * 7);
    }
}

TEST_F(Meshes, FollowTheirPartsAsTheyComeAndGo) {
    ui::View& view = Add(*root, Frame::make(0, 0, 50, 50));
    const auto shaders = [&](const char* text, float alpha) {
        RectMesh(view).text = text;
        view.setColor(1, 1, 1, alpha);
        std::vector<Shader> used;
        const Renderer& renderer = RendererOf(view);
        for (std::size_t i = 0; renderer.mesh && i < renderer.mesh->Data().subMeshes.size(); ++i)
            used.push_back(renderer.SharedMaterial(i)->shader);
        return used;
    };
    RectMesh(view).hasForegroundMesh = true;
    EXPECT_THAT(shaders("Hi", 0), ElementsAre(Shader::Font));
    EXPECT_THAT(shaders("Hi", 1), ElementsAre(Shader::Sprite, Shader::Font, Shader::Sprite));
    EXPECT_THAT(shaders("", 0), IsEmpty());
}

TEST_F(Meshes, AreRebuiltOnlyAfterAChangeToThemOrAnAncestor) {
    ui::View& view = Add(*root, Frame::make(0, 0, 50, 50));
    view.setColor(1, 1, 1, 1);
    RunFrames();
    const MeshPtr built = RendererOf(view).mesh;
    RunFrames(3);
    EXPECT_EQ(RendererOf(view).mesh, built);

    // Vertices are in GUI coordinates, not relative to the parent, so moving an ancestor puts the
    // view's mesh out of date.
    root->setPosition(7, 0);
    RunFrames();
    EXPECT_EQ(RendererOf(view).mesh->LocalBounds().Min().x, 7);
}

TEST_F(Meshes, AreNotBuiltFromASpriteThatTheAtlasLacks) {
    ui::View& view = Add(*root, Frame::make(0, 0, 50, 50));
    view.setColor(1, 1, 1, 1);
    const MeshPtr built = RendererOf(view).mesh;
    ASSERT_TRUE(built);

    RectMesh(view).atlasSpriteName = "missing.png";
    RectMesh(view).text = "Hi";
    // setColor rebuilds at once, so this is the first failed build. The frame after the root moves
    // makes the second, which accounts for the two log lines. A failed build keeps the mesh that
    // was there before.
    EXPECT_NO_THROW(view.setColor(1, 0, 0, 1));
    root->setPosition(7, 0);
    RunFrames();
    EXPECT_EQ(RendererOf(view).mesh, built);
    EXPECT_EQ(log.Count("has no picture \"missing.png\""), 2);
}

TEST_F(Meshes, ShowAPictureUntintedAndLeaveTheAtlasAlone) {
    const TexturePtr atlas = engine->atlas->material->texture;
    auto& view = Add<ui::ImageView>(*root, Frame::make(0, 0, 32, 32));
    view.setBackgroundImage("some/folder/SharedExitButton.png");
    view.setColor(1, 0, 0, 1);
    // The view's red is not applied to a picture. The picture also needs a material of its own,
    // since putting its texture on the shared one would change the sprites drawn from the atlas.
    EXPECT_EQ(RendererOf(view).mesh->Data().colors[0], Color32());
    EXPECT_THAT(RendererOf(view).SharedMaterial()->texture->Name(), HasSubstr("SharedExitButton"));
    EXPECT_EQ(engine->atlas->material->texture, atlas);

    view.setBackgroundImage("missing.png");
    const Texture& placeholder = *RendererOf(view).SharedMaterial()->texture;
    EXPECT_EQ((PixelSize{placeholder.Width(), placeholder.Height()}), (PixelSize{2, 2}));
    EXPECT_EQ(log.Count("Warning: Does not exist ( NotFound )"), 1);

    WriteAsset("notes.txt", "Not a picture");
    // The extension asked for does not decide the file: notes.png leads to notes.txt, which is no
    // image, and the view keeps its placeholder.
    view.setBackgroundImage("notes.png");
    EXPECT_THAT(log.errors, ElementsAre("Error: Texture not loaded. texObj is null: notes.txt "
                                        "( filename = notes ) "));
    EXPECT_EQ(RendererOf(view).SharedMaterial()->texture.get(), &placeholder);

    const auto sized = ui::alloc<ui::ImageView>();
    sized->initWithImage(ui::Image::imageNamed("SharedExitButton"));
    EXPECT_EQ(sized->getWidth(), RendererOf(*sized).SharedMaterial()->texture->Width());
    EXPECT_GT(sized->getWidth(), 2);
}

TEST_F(Meshes, AreDrawnAsTheModeSays) {
    const struct {
        UIDrawMode mode;
        bool mesh;
        std::size_t quads;
        bool registered;
    } cases[] = {{UIDrawMode::Mesh, true, 0, true},
                 {UIDrawMode::ImmediateGUI, false, 1, true},
                 {UIDrawMode::Null, false, 0, true},
                 {UIDrawMode::Shape, false, 0, false}};
    window.size = {1920, 1080};
    for (const auto& [mode, mesh, quads, registered] : cases) {
        Open(mode);
        auto& view = Add<ui::ImageView>(*root, Frame::make(-20, 40, 100, 100));
        view.setBackgroundImage("caught10");
        RunFrames();
        EXPECT_EQ(RendererOf(view).IsEnabled(), mesh);
        EXPECT_EQ(Engine::viewExistsById(view.getId()), registered);
        ASSERT_EQ(Gui::Quads().size(), quads);
        if (quads > 0) {
            // Corner 2 is the lower right one: -20 + 100 = 80 and 40 + 100 = 140, drawn at 180,
            // 315.
            EXPECT_THAT(Gui::Quads()[0].corners[2], Near(Vec2(80, 140) * 2.25F));
        }
        view.setVisible(false);
        RunFrames();
        EXPECT_FALSE(RendererOf(view).IsEnabled());
        EXPECT_THAT(Gui::Quads(), IsEmpty());
    }
    EXPECT_THAT(log.errors, IsEmpty());
}

// Both arguments go into the JSON as they stand, so a test can pass a broken frame or a number for
// rotated.
std::string AtlasWith(std::string_view frame, std::string_view rotated = "false") {
    return fmt::format(R"({{"meta": 1, "frames": {{"a.png": {{"frame": {}, "rotated": {},
        "trimmed": true, "spriteSourceSize": {{"x": 0, "y": 0, "w": 1, "h": 1}},
        "sourceSize": {{"w": 1, "h": 1}}}}}}}})",
                       frame, rotated);
}

TEST(Atlas, TurnsPixelsIntoTextureCoordinatesOrSaysWhyNot) {
    const auto parse = [](const std::string& json) {
        return AtlasLoader::ParseDescription(json, {512, 256});
    };
    const std::string frame = R"({"x": 10, "y": 20.0, "w": "30", "h": 40})";
    // Numbers may be written as 10, 20.0 or "30". With a 512 by 256 texture, x is 10 / 512 and the
    // width 30 / 512. Pixel rows count from the top and texture y from the bottom, so y is 1 - (20
    // + 40) / 256 = 0.765625.
    EXPECT_EQ(AtlasLoader::GenerateUVRectForTextureInfo(parse(AtlasWith(frame))->at("a.png")),
              (Rect{0.01953125F, 0.765625F, 0.05859375F, 0.15625F}));

    // Text that is not JSON gives an empty result instead of an exception. The 200,000 open
    // brackets must not exhaust the stack.
    for (const std::string& unparsable : {std::string("{\"frames\":"), std::string(200'000, '[')})
        EXPECT_FALSE(parse(unparsable));
    const std::pair<std::string, const char*> malformed[] = {
        {"{}", "no \"frames\""},
        {R"({"frames": []})", "array layout"},
        {R"({"frames": {"b": 1}})", "\"b\" is malformed: it is not an object"},
        {AtlasWith(R"({"x": 12.5, "y": 0, "w": 1, "h": 1})"), "\"frame\".\"x\" is not a whole"},
        {AtlasWith(R"({"x": 1, "y": 0, "w": 1, "h": 1e99})"), "\"frame\".\"h\" is not a whole"},
        {AtlasWith(R"({"x": 1})"), "\"a.png\" is malformed: \"frame\" has no \"y\""},
        {AtlasWith(frame, "0"), "\"rotated\" is not true or false"},
        {R"({"frames": {"\u001b[2J": 1}})", "\"?[2J\""},
    };
    for (const auto& bad : malformed)
        EXPECT_THAT([&] { parse(bad.first); }, ThrowsMessage<AssetError>(HasSubstr(bad.second)));
}

TEST(Atlas, ReadsTheRectangleThatARotatedPictureOccupies) {
    // Stored turned, a 30 by 10 picture takes 10 by 30 pixels of a 64 by 32 texture.
    const auto table = AtlasLoader::ParseDescription(
        AtlasWith(R"({"x": 2, "y": 1, "w": 30, "h": 10})", "true"), {64, 32});
    const AtlasLoader::UITextureInfo& turned = table->at("a.png");
    // The turned picture is as high as its frame is wide: it ends at row 1 + 30 = 31, hence 1 - 31
    // / 32.
    EXPECT_EQ(AtlasLoader::GenerateUVRectForTextureInfo(turned),
              (Rect{2 / 64.0F, 1 - 31 / 32.0F, 10 / 64.0F, 30 / 32.0F}));
    EXPECT_EQ(turned.frame, (Rect{2, 1, 30, 10}));
    EXPECT_TRUE(turned.rotated);
}

class Resources : public ViewFixture {};

TEST_F(Resources, AnAtlasThatFailedIsTriedAgain) {
    AtlasLoader atlas;
    atlas.atlasName = "sheet";
    atlas.material = Material::Create(Shader::Sprite, Texture::Solid({}));
    WriteAsset("sheet.json", "{}");
    EXPECT_THROW(atlas.EnsureLoadedAndPreparedForUse(), AssetError);

    WriteAsset("sheet.json", AtlasWith(R"({"x": 0, "y": 0, "w": 1, "h": 1})"));
    atlas.EnsureLoadedAndPreparedForUse();
    EXPECT_EQ(atlas.TextureInfoForFilename("a.png").uvRect.uvDimensions, Vec2(0.5F));
    EXPECT_THROW(atlas.TextureInfoForFilename("A.png"), AssetError);
}

TEST_F(Resources, AnAtlasWhoseDescriptionIsNotJsonHoldsNoPicturesAndSaysNothing) {
    AtlasLoader atlas;
    atlas.atlasName = "sheet";
    atlas.material = Material::Create(Shader::Sprite, Texture::Solid({}));
    // This text breaks off, so it is not JSON and nothing is thrown, unlike the empty object in
    // the test before.
    WriteAsset("sheet.json", R"({"frames": {"a.png": )");
    atlas.EnsureLoadedAndPreparedForUse();
    EXPECT_THAT(log.warnings, IsEmpty());
    EXPECT_THAT(log.errors, IsEmpty());

    // It is loaded, empty, and not read again.
    WriteAsset("sheet.json", AtlasWith(R"({"x": 0, "y": 0, "w": 1, "h": 1})"));
    atlas.EnsureLoadedAndPreparedForUse();
    EXPECT_THROW(atlas.TextureInfoForFilename("a.png"), AssetError);
}

TEST_F(Resources, AreFoundByBareName) {
    // The path kept is what follows the last Resources/ folder, without the last extension, so
    // Cell.xib.txt becomes Xibs/Cell.xib. The hint picks among files of one name; no Button is a
    // gif, so the first one listed is returned. Case counts, and a name with a folder in it is not
    // found.
    const ResourceIndex index{"A/Resources/Xibs/Cell.xib.txt\r\n\r\nResources/old/Button.jpg\n"
                              "Resources/x/Resources/UI/Button.png\nResources/./Sprites/A.png\n"};
    const std::array<const char*, 3> cases[] = {
        {"Cell.xib", "", "Xibs/Cell.xib"}, {"Cell", "xib", "Xibs/Cell.xib"},
        {"Button", "png", "UI/Button"},    {"Button.png", "", "UI/Button"},
        {"Button", ".gif", "old/Button"},  {"A", "", "Sprites/A"},
        {"button", "", "NotFound"},        {"UI/Button.png", "", "NotFound"},
    };
    for (const auto& [name, hint, found] : cases)
        EXPECT_EQ(index.Lookup(name, hint), found) << name;
    EXPECT_EQ(log.Count("Invalid file index entry found ( path=Sprites/A )"), 1);
    EXPECT_EQ(log.Count("Failed to find resource: "), 2);
}

TEST_F(Resources, AreNamedOnTheConsoleAndInTheLogFileWithTheirControlCharactersEscaped) {
    const std::filesystem::path file = path / "game.log";
    const LogFile logFile(file);
    testing::internal::CaptureStderr();
    const ResourceIndex index{"Sprites/\x1B[2J\xFF\x1B]0;x\x07/A.png\n"};
    // Lookup returns the raw bytes, since the path has to match the file; only the logged text is
    // escaped.
    EXPECT_EQ(index.Lookup("A", ""), "Sprites/\x1B[2J\xFF\x1B]0;x\x07/A");
    const std::string console = testing::internal::GetCapturedStderr();

    const std::string line =
        R"(Invalid file index entry found ( path=Sprites/\x1B[2J\xFF\x1B]0;x\x07/A ))";
    EXPECT_EQ(console, "error: " + line + "\n");
    // logFile is still open here, so the line must have been flushed as it was written.
    std::ifstream written(file);
    const std::string logged{std::istreambuf_iterator<char>(written), {}};
    EXPECT_THAT(logged, testing::EndsWith(" error: " + line + "\n"));
    EXPECT_EQ(log.Count(line), 1);
}

TEST_F(Resources, NeverComeFromOutsideTheAssets) {
    std::ofstream(path / "secret.txt") << "<secret/>";
    engine->resourceFilePaths.text = "layouts/../../secret.txt";
    // These are three ways to the same file: through the index, by a relative path and by an
    // absolute one. The index lookup runs outside the expectation, so it must return normally and
    // leave the refusal to loadXMLDocument.
    for (const std::string& name : {Engine::convertResourcesNameToLoadablePath("secret"),
                                    std::string("../secret"), (path / "secret").string()})
        EXPECT_THAT([&] { Engine::loadXMLDocument(name); },
                    ThrowsMessage<AssetError>(HasSubstr("secret")));
}

} // namespace
} // namespace fangrove
