#include "gui/font_file.h"
#include "gui/gui_object.h"
#include "gui/mesh_button.h"
#include "gui/mesh_gui_element.h"
#include "gui/texture_loader.h"
#include "support/test_runtime.h"

#include <gtest/gtest.h>

namespace fangrove {
namespace {

void ExpectNear(Vec2 actual, Vec2 expected) {
    EXPECT_LT(glm::distance(actual, expected), 1e-3) << actual.x << ", " << actual.y;
}

class Widgets : public testing::Test, public TestRuntime {
protected:
    const MeshData& Geometry() const { return renderer.mesh->Data(); }

    SceneObject& object = Scene::AddObject("Widget");
    Renderer& renderer = object.Add<Renderer>(Material::Create(Shader::Sprite));
    Quad2D& quad = object.Add<Quad2D>();
};

TEST_F(Widgets, AQuadShowsItsTileAndIsRebuiltOnlyOnAChange) {
    quad.SetAtlas({0, 1, 1, 1}, {1, 2});
    quad.SetMesh(200, 100);
    ExpectNear(renderer.WorldBounds().Min(), {0, -1});
    ExpectNear(renderer.WorldBounds().Max(), {2, 0});
    ExpectNear(Geometry().uvs[1], {0, 0.5F});
    ExpectNear(Geometry().uvs[3], {1, 1});

    const MeshPtr built = renderer.mesh;
    quad.SetMesh(200, 100);
    EXPECT_EQ(renderer.mesh, built);
    quad.atlas.atlasTile.y = 0;
    quad.SetMesh();
    ExpectNear(Geometry().uvs[1], {0, 0});
}

TEST_F(Widgets, AQuadOverlooksOnlyATinyShiftOfAPairOfNumbers) {
    struct Case {
        std::string_view setting;
        std::function<void(Quad2D&, float)> nudge;
        bool isPair;
    };
    const std::vector<Case> cases{
        {"offset", [](Quad2D& q, float by) { q.offset.x += by; }, true},
        {"thickness", [](Quad2D& q, float by) { q.border.thickness.y += by; }, true},
        {"source size", [](Quad2D& q, float by) { q.border.sourceImgSize.x += by; }, true},
        {"source border", [](Quad2D& q, float by) { q.border.sourceImgBorder.y += by; }, true},
        {"atlas size", [](Quad2D& q, float by) { q.atlas.atlasSize.x += by; }, true},
        {"tile", [](Quad2D& q, float by) { q.atlas.atlasTile.x += by; }, false},
        {"scale", [](Quad2D& q, float by) { q.scale *= 1 + by; }, false},
        {"frames per second", [](Quad2D& q, float by) { q.sheet.sheetFps += by; }, false},
    };
    quad.SetAtlas({0, 0, 1, 1}, {1, 2});
    quad.SetMesh(200, 100);
    for (const Case& c : cases)
        for (const float by : {2e-6F, 1e-4F}) {
            const MeshPtr built = renderer.mesh;
            c.nudge(quad, by);
            quad.SetMesh();
            EXPECT_EQ(renderer.mesh == built, c.isPair && by < 1e-5F) << c.setting << " by " << by;
        }
}

TEST_F(Widgets, ABorderKeepsItsCornersAndStandsOnTheOrigin) {
    quad.SetBorder({10, 20}, {64, 64}, {16, 8});
    quad.SetMesh(300, 100);
    ASSERT_EQ(Geometry().positions.size(), 16U);
    EXPECT_EQ(Geometry().subMeshes.at(0).size(), 54U);
    ExpectNear(Geometry().positions[5], {0.1F, 0.2F});
    ExpectNear(Geometry().positions[10], {2.9F, 0.8F});
    ExpectNear(Geometry().uvs[10], {0.75F, 0.875F});
}

TEST_F(Widgets, ASheetRunsFromTheTopLeftAndWraps) {
    quad.SetSheet(4, 2, 10);
    RunSeconds(0.65);
    ExpectNear(renderer.SharedMaterial()->textureOffset, {0.5F, 0});
    RunSeconds(0.3);
    ExpectNear(renderer.SharedMaterial()->textureOffset, {0.25F, 0.5F});
    ExpectNear(Geometry().uvs[3], {0.25F, 0.5F});
}

TEST_F(Widgets, AButtonCoversItsRectangleAndShrinksALongCaption) {
    auto& font = object.Add<BitmapFont>();
    LoadFont("fonts/english.fnt", font);
    SceneObject& child = object.AddChild("Caption");
    child.Add<Renderer>();
    auto& button = object.Add<MeshButton>();
    button.text = child.Add<BitmapMeshText>();
    button.text->Font = font;
    button.textBorder = 0;

    button.SetScreenRect({0, 0, 480, 320}, 1.6F);
    ExpectNear(renderer.WorldBounds().Min(), {-2.4F, -1.6F});
    ExpectNear(child.Position(), {0, 0});

    button.SetText("Far too long a caption");
    EXPECT_NEAR(button.text->GetRenderer().WorldBounds().extents.x, 2.4F, 1e-3);
    const Vec3 shrunk = child.LocalScale();
    button.SetText("Short");
    EXPECT_EQ(child.LocalScale(), shrunk);
    button.upScaleToFit = true;
    button.ReFitText();
    EXPECT_GT(child.LocalScale().x, shrunk.x);
}

TEST_F(Widgets, AButtonKeepsThePressedLookThatItWasGiven) {
    quad.atlas.atlasSize = {1, 2};
    auto& button = object.Add<MeshButton>();
    button.UpdatePressed(true);
    RunFrames(2);
    EXPECT_EQ(Geometry().uvs[0].y, 0.5F);
    button.isPressed = false;
    RunFrames();
    EXPECT_EQ(Geometry().uvs[0].y, 0);
}

TEST_F(Widgets, AButtonWithoutAQuadSaysSoOncePerLookAskedFor) {
    SceneObject& bare = Scene::AddObject("Bare");
    auto& button = bare.Add<MeshButton>();
    button.UpdatePressed(true);
    RunFrames(3);
    EXPECT_EQ(log.Count("No button quad!"), 1);
    button.isPressed = true;
    RunFrames(3);
    EXPECT_EQ(log.Count("No button quad!"), 4) << "the look that is wanted is never built";
}

TEST_F(Widgets, APanelIsCentredOnItsRectangleAndHidesWithWhatItHeld) {
    SceneObject& grandchild = object.AddChild("Child").AddChild("Grandchild");
    auto& panel = object.Add<MeshGUIElement>();
    RunFrames();
    SceneObject& latecomer = object.AddChild("Latecomer");

    panel.SetScreenRect({240, 60, 100, 40}, 3.2F);
    ExpectNear(object.Position(), {1, 1.6F});
    EXPECT_FLOAT_EQ(panel.height, 1);
    EXPECT_EQ(quad.width, 200);
    panel.Toggle(false);
    EXPECT_FALSE(object.IsActive() || grandchild.IsActive());
    EXPECT_TRUE(latecomer.IsActive());
}

TEST_F(Widgets, AGuiObjectAdaptsToTheScreenOnce) {
    using enum GUIObject::HorizontalAlignment;
    using enum GUIObject::ScaleMode;
    struct Case {
        GUIObject::HorizontalAlignment alignment;
        GUIObject::ScaleMode mode;
        float laidOutFor;
        float x;
        Vec2 scale;
    };
    for (const Case& c : {Case{Left, ScaleAndFit, 2, 1.3F, {0.75F, 0.75F}},
                          Case{Right, ScaleAndFit, 1, 1.3F, {1, 1}},
                          Case{Center, ScaleAndCrop, 1, 0.8F, {1.5F, 1.5F}},
                          Case{Relative, ScaleAndStretch, 1, 1.2F, {1.5F, 1}}}) {
        SceneObject& child = object.AddChild("Child", {0.8F, 0, 0});
        auto& adapter = child.Add<GUIObject>();
        adapter.alignHorizontal = c.alignment;
        adapter.scaleMode = c.mode;
        adapter.targetAspectRatio = c.laidOutFor;
        adapter.EnsureAdjusted();
        RunFrames();
        EXPECT_NEAR(child.LocalPosition().x, c.x, 1e-4);
        ExpectNear(child.LocalScale(), c.scale);
    }
}

TEST_F(Widgets, ATextureLoaderFillsEachSlotAndReportsWhatIsMissing) {
    const MaterialPtr shared = Material::Create(Shader::Sprite, Texture::Solid({}));
    renderer.SetMaterials({shared, shared});
    object.Add<TextureLoader>().resourcePaths = {"fonts/english", "nowhere"};
    RunFrames();
    EXPECT_EQ(renderer.SharedMaterial(0)->texture, Assets::LoadTexture("fonts/english"));
    EXPECT_EQ(renderer.SharedMaterial(1)->texture, nullptr);
    EXPECT_NE(shared->texture, nullptr);
    EXPECT_EQ(log.Count("Could not load resource at path: nowhere"), 1);
}

} // namespace
} // namespace fangrove
