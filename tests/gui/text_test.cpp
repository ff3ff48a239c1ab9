#include "gui/bitmap_gui_text.h"
#include "gui/bitmap_mesh_text.h"
#include "gui/font_file.h"
#include "gui/font_test.h"
#include "gui/text_renderer.h"
#include "support/test_runtime.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace fangrove {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr std::string_view description = R"(info face="Two Words" size=-10
common lineHeight=10 base=8 scaleW=100 scaleH=50 pages=1
page id=0 file="first page.png"
chars count=4
char id=63 x=0 y=0 width=4 height=4 xoffset=0 yoffset=0 xadvance=3 page=0
char id=65 x=10 y=5 width=6 height=5 xoffset=1 yoffset=2 xadvance=8 page=0
char id=86 x=20 y=5 width=6 height=5 xoffset=0 yoffset=2 xadvance=6 page=0
char id=34503 x=30 y=0 width=10 height=10 xoffset=0 yoffset=0 xadvance=10 page=0
kerning first=65 second=86 amount=-2
)";

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

void ExpectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3);
    EXPECT_NEAR(actual.y, expected.y, 1e-3);
}

class Lettering : public testing::Test, public TestRuntime {
protected:
    BitmapFont& AddFont() {
        auto& made = object.Add<BitmapFont>();
        ReadFontDescription(description, made);
        made.fontShader = Shader::Font;
        made.PageAtlas = Texture::Solid(Color::White());
        return made;
    }

    BitmapMeshText& AddText(std::string text) {
        SceneObject& child = object.AddChild("Text");
        child.Add<Renderer>();
        auto& meshText = child.Add<BitmapMeshText>();
        meshText.Font = font;
        meshText.UpdateText(std::move(text));
        return meshText;
    }

    TextRenderer& AddTextRenderer() {
        auto& text = object.Add<TextRenderer>();
        text.fontMapFilesSmallHigh = "fonts/map_small_high";
        RunFrames();
        return text;
    }

    SceneObject& object = Scene::AddObject("Fonts");
    BitmapFont& font = AddFont();
};

TEST_F(Lettering, ADescriptionGivesGlyphsKerningAndItsPage) {
    EXPECT_EQ(ReadFontDescription(description, font), "first page.png");
    ExpectNear(font.CalculateSize("AV", 20), {24, 20});
    ExpectNear(font.CalculateSize("VA蛇", 20), {48, 20});

    font.PageOffsets = {{0.5F, 0, 0.5F, 1}};
    const Rect uv = font.GetUVRect('A');
    ExpectNear({uv.x, uv.y}, {0.55F, 0.8F});
    ExpectNear({uv.width, uv.height}, {0.03F, 0.1F});
}

TEST_F(Lettering, ADescriptionFromAnotherToolReadsTheSame) {
    std::string tabbed(description);
    std::ranges::replace(tabbed, ' ', '\t');
    // Quoted values keep their spaces.
    tabbed = ReplaceAll(ReplaceAll(tabbed, "Two\tWords", "Two Words"), "first\tpage", "first page");
    for (const std::string& variant :
         {"\xEF\xBB\xBF" + std::string(description), tabbed,
          "  " + ReplaceAll(std::string(description), "\n", "\r\n  ")}) {
        BitmapFont& read = object.Add<BitmapFont>();
        EXPECT_EQ(ReadFontDescription(variant, read), "first page.png");
        EXPECT_EQ(read.Chars.size(), 4U);
        EXPECT_EQ(read.Size, 10);
        EXPECT_EQ(read.GetKerning('A', 'V'), -2);
    }
}

TEST_F(Lettering, ADamagedDescriptionSaysWhichLineOrFieldIsWrong) {
    const std::string whole(description);
    const std::string glyphs = whole.substr(0, whole.find("kerning"));
    const std::pair<std::string, std::string_view> damaged[] = {
        {"", "no info line"},
        {whole.substr(0, whole.find("char id=65")), "chars count is 4, but 1 follow"},
        {glyphs + "kernings count=2\nkerning first=65 second=86 amount=-2\n",
         "kernings count is 2, but 1 follow"},
        {whole + "char id=66 x=1 page=0", "line 10: the char line has no y"},
        {whole + "kerning first=A second=B amount=1", "line 10: the first of the kerning"},
        {whole + "char id=66 x=1 y=1 width=9 height=99 xoffset=0 yoffset=0 xadvance=3 page=0",
         "line 10: the glyph does not lie within the 100x50 page"},
        {whole + "char id=66 x=1 y=1 width 9", "line 10: field 4 of the char line"},
        {ReplaceAll(whole, "file=\"first page.png\"", "file=\"first"), "line 3: field 2"},
        {ReplaceAll(whole, "first page.png", "\x1B[2J.png"), "line 3: the page's file name"},
        {ReplaceAll(whole, "size=-10", "size=ten"), "line 1: the size of the info line"},
        {ReplaceAll(whole, "xadvance=8", "xadvance=inf"), "line 6: the xadvance of the char"},
        {ReplaceAll(whole, "xadvance=8", "xadvance=1e9"), "line 6: the xadvance of the char"},
        {ReplaceAll(whole, "size=-10", "size=0.5"), "under a pixel"},
        {whole.substr(whole.find("char id=63")) + whole,
         "line 1: the char line comes before the common line"},
        {ReplaceAll(whole, "pages=1", "pages=2"), "2 pages"},
        {whole + "common lineHeight=1 base=1 scaleW=1 scaleH=1 pages=1",
         "line 10: it is a second common line"},
        {ReplaceAll(whole, "chars count=4\n",
                    "char id=1 x=0 y=0 width=1 height=1 xoffset=0 "
                    "yoffset=0 xadvance=1 page=1\n"),
         "line 4: the glyph is on another page"},
        {"BMF\x03\x01", "the binary form"},
        {"<?xml version=\"1.0\"?><font/>", "the XML form"},
        {"\xFF\xFEi\0n\0", "UTF-16"},
    };
    for (const auto& [text, reason] : damaged)
        EXPECT_THAT([&] { ReadFontDescription(text, font); },
                    ThrowsMessage<std::invalid_argument>(HasSubstr(reason)))
            << text;
}

TEST_F(Lettering, AMissingGlyphIsReplacedAndReportedOnceForAllFonts) {
    EXPECT_EQ(font.CalculateSize("xx", 10).x, 6);
    EXPECT_EQ(AddFont().GetBitmapChar('x').Id, '?');
    EXPECT_EQ(log.Count("Could not find bitmap character for unicode char 120"), 1);
}

TEST_F(Lettering, AMeshTextHangsFromItsAnchorAndShrinksIntoItsWidth) {
    struct Case {
        TextAnchor anchor;
        float maxWidth;
        Vec2 firstCorner;
        float secondGlyphX;
    };
    // "AV" measures 1.2, and its second glyph is also moved by the extra spacing of 0.1.
    for (const Case& c : {Case{TextAnchor::UpperLeft, infinity, {0.1F, -0.7F}, 0.7F},
                          Case{TextAnchor::MiddleCenter, infinity, {-0.5F, -0.2F}, 0.1F},
                          Case{TextAnchor::LowerRight, infinity, {-1.1F, 0.3F}, -0.5F},
                          Case{TextAnchor::MiddleCenter, 0.6F, {-0.25F, -0.1F}, 0.05F}}) {
        BitmapMeshText& text = AddText("");
        text.Anchor = c.anchor;
        text.maxWidth = c.maxWidth;
        text.UpdateText("AV");
        const MeshData& mesh = text.GetRenderer().mesh->Data();
        ASSERT_EQ(mesh.positions.size(), 8U);
        ExpectNear(mesh.positions[0], c.firstCorner);
        EXPECT_NEAR(mesh.positions[4].x, c.secondGlyphX, 1e-4);
    }
}

TEST_F(Lettering, OpacityBelongsToOneTextAndLastsUntilItIsRebuilt) {
    BitmapMeshText& faded = AddText("A");
    BitmapMeshText& other = AddText("A");
    const Renderer& renderer = faded.GetRenderer();
    const MeshPtr built = renderer.mesh;
    faded.UpdateOpacity(0.5F);
    faded.UpdateOpacity(0.5F);
    faded.UpdateText("A");
    EXPECT_EQ(renderer.mesh, built);
    EXPECT_EQ(renderer.SharedMaterial()->color, Color::White(0.5F));
    EXPECT_EQ(renderer.SharedMaterial()->GetColor("_ShadowColor"), Color::Black(0.5F));
    EXPECT_EQ(other.GetRenderer().SharedMaterial()->color, Color::White());

    faded.Text = "V";
    RunFrames();
    EXPECT_NE(renderer.mesh, built);
    EXPECT_EQ(renderer.SharedMaterial()->color, Color::White());
}

TEST_F(Lettering, AMeshTextWithoutAFontKeepsItsMeshAndSaysSoOnce) {
    BitmapMeshText& text = AddText("A");
    const MeshPtr built = text.GetRenderer().mesh;
    text.Font = nullptr;
    text.UpdateText("V");
    text.UpdateIfChanged();
    EXPECT_EQ(text.GetRenderer().mesh, built);
    EXPECT_EQ(log.Count("Cannot render text without font"), 1);
}

TEST_F(Lettering, AGuiTextIsPlacedFromItsOriginOnWholePixels) {
    object.SetLocal({{0.1F, 0.25F, 0}, noRotation, {15, 99, 1}});
    auto& text = object.Add<BitmapGuiText>();
    text.Font = font;
    text.Text = "AV";
    text.Anchor = TextAnchor::LowerRight;
    text.Origin = TextOrigin::BottomRight;
    text.PositionUnits = TextUnits::ScreenNormalized;
    RunFrames();
    ASSERT_EQ(Gui::Quads().size(), 2U);
    ExpectNear(Gui::Quads()[0].corners[0], {847, 468});
    ExpectNear(Gui::Quads()[0].corners[2], {856, 475});
}

TEST_F(Lettering, TheFontTestTakesTyping) {
    auto& test = object.Add<FontTest>();
    test.font1 = test.font2 = test.font3 = font;
    runtime.Inject(TextTyped{"\bA蛇\bV\n"});
    RunFrames();
    EXPECT_EQ(test.str, "AV");
}

TEST_F(Lettering, ImmediateTextIsJustifiedAndCutFromTheMap) {
    TextRenderer& text = AddTextRenderer();
    const Rect line = text.DrawTextLineSmall(0.5F, 200, 100, 0.4F, "A B{", 0.5F, 1);
    const float width = 341 * ((96 + 48 + 89) / 683.0F - 3 * 0.035F - 0.01F);
    ExpectNear({line.x, line.y}, {200 - width / 2, 100 - 38.2667F});
    EXPECT_EQ(log.Count("Unknown char: \"{\" numericValue: -1"), 1);

    ASSERT_EQ(Gui::Quads().size(), 3U);
    const GuiQuad& space = Gui::Quads()[1];
    ExpectNear(space.corners[0], {line.x - 11.2F + 341 * 96 / 683.0F - 11.935F, line.y - 8});
    ExpectNear({space.uv.x, space.uv.y}, {0, 8.0F / 15});
    EXPECT_NEAR(space.color.a, 0.5F, 0.01);

    EXPECT_NEAR(text.LineWidth("A B", text.FitScale("A B", 0.4F, 40)), 40, 1e-3);
    EXPECT_ANY_THROW(text.DrawTextLineLarge(1, 0, 0, 1, "A", 0, 0));
}

TEST_F(Lettering, AnUnknownCharacterIsLoggedOnceWithItsValueOnlyWhenItIsADigit) {
    TextRenderer& text = AddTextRenderer();
    // Full-width and Arabic-Indic digits; an ideograph and a fraction that name numbers.
    text.DrawTextLineSmall(0.5F, 0, 0, 0.4F, "３٣三½３三", 0, 0);
    for (const std::string_view logged : {"\"３\" numericValue: 3", "\"٣\" numericValue: 3",
                                          "\"三\" numericValue: -1", "\"½\" numericValue: -1"})
        EXPECT_EQ(log.Count(fmt::format("Unknown char: {}", logged)), 1) << logged;
    EXPECT_EQ(log.errors.size(), 4U);
}

TEST_F(Lettering, ALineThatTheMapsCannotCoverIsDrawnWithTheFont) {
    TextRenderer& text = AddTextRenderer();
    text.fallbackFont = font;
    const Rect line =
        text.DrawTextLineSmall(Color{0.5F, 0.25F, 0, 0.25F}, 200, 100, 0.4F, "蛇蛇", 1, 0.5F);
    text.DrawTextLineSmall(1.0F, 0, 0, 0.4F, "蛇", 0, 0);

    ASSERT_EQ(Gui::Quads().size(), 3U);
    const GuiQuad& last = Gui::Quads()[1];
    ExpectNear((last.corners[1] + last.corners[2]) / 2.0F, {200, 100});
    EXPECT_NEAR(Gui::Quads()[0].corners[0].x, line.x, 1e-3);
    EXPECT_EQ(last.material->color, (Color{1, 0.5F, 0, 0.5F}));
    EXPECT_TRUE(log.errors.empty());
}

} // namespace
} // namespace fangrove
