#pragma once

#include "game/game.h"
#include "game/persistent.h"
#include "gui/bitmap_mesh_text.h"
#include "scenes/controller.h"
#include "scenes/registry.h"
#include "screens/menu_screen.h"
#include "support/fake_social_service.h"
#include "support/test_runtime.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <optional>

namespace fangrove {

/// The real menus, in the drawing path that the parameter chooses, around empty continents. Any
/// logged error fails the test.
class MenuFixture : public testing::TestWithParam<bool>, public TestRuntime {
public:
    MenuFixture() : TestRuntime({.links = {.social = std::make_unique<FakeSocialService>()}}) {}
    ~MenuFixture() override { EXPECT_THAT(log.errors, testing::IsEmpty()); }

    SceneSettings settings{.build = BuildSettings::Offline(), .useMeshGUI = GetParam()};

    static std::string PathName(const testing::TestParamInfo<bool>& path) {
        return path.param ? "Mesh" : "Immediate";
    }

    void Open(const std::string& scene) {
        RegisterScenes(settings);
        for (const char* continent : continentSceneNames)
            Scene::Register(continent, [] {});
        runtime.Open(scene);
        Settle();
    }

    /// Long enough for a screen to fade in and slide into place.
    void Settle() { RunSeconds(0.8); }

    [[nodiscard]] bool Reaches(const std::string& scene, double maxSeconds = 3) {
        const bool reached = RunUntil([&] { return Scene::Name() == scene; }, maxSeconds);
        Settle();
        return reached;
    }

    template <class T>
    static T& Find() {
        return *Handle<T>(Scene::Find<T>());
    }

    using TestRuntime::Click;
    void Click(const MenuScreen::Button& button) { Click(button.GetRect().Center()); }

    /// The mesh texts on the screen.
    static std::vector<std::string> ShownTexts() {
        std::vector<std::string> texts;
        for (const BitmapMeshText* text : Scene::FindAll<BitmapMeshText>())
            texts.push_back(text->Text);
        return texts;
    }

    /// The pixels that a quad of the GUI pass covers.
    static Rect AreaOf(const GuiQuad& quad) {
        const Vec2 size = quad.corners[2] - quad.corners[0];
        return {quad.corners[0].x, quad.corners[0].y, size.x, size.y};
    }

    /// Whether the latest GUI pass drew, one after another, the quads that `draw` draws now, as
    /// a line of text that the test places itself.
    static bool PassDrewAsWell(const std::function<void()>& draw) {
        const std::vector<GuiQuad> pass = Gui::Quads();
        return DrewAsWell(pass, draw);
    }

    /// The same for a pass taken before, which the quads drawn since, the test's own, stay out
    /// of. Corners may differ by `pixels`.
    static bool DrewAsWell(const std::vector<GuiQuad>& pass, const std::function<void()>& draw,
                           float pixels = 0.01F) {
        return FindDrawn(pass, draw, pixels).has_value();
    }

    /// Where in the pass the first run of those quads begins, if it has them.
    static std::optional<std::size_t> FindDrawn(const std::vector<GuiQuad>& pass,
                                                const std::function<void()>& draw,
                                                float pixels = 0.01F) {
        const std::size_t before = Gui::Quads().size();
        draw();
        const std::vector<GuiQuad> wanted(Gui::Quads().begin() + std::ptrdiff_t(before),
                                          Gui::Quads().end());
        const auto same = [pixels](const GuiQuad& a, const GuiQuad& b) {
            const auto near = [pixels](Vec2 p, Vec2 q) { return glm::distance(p, q) < pixels; };
            return a.texture == b.texture && near(a.corners[0], b.corners[0]) &&
                   near(a.corners[2], b.corners[2]) && near({a.uv.x, a.uv.y}, {b.uv.x, b.uv.y});
        };
        const auto found = std::ranges::search(pass, wanted, same);
        if (wanted.empty() || found.empty())
            return std::nullopt;
        return static_cast<std::size_t>(found.begin() - pass.begin());
    }

    /// Where the latest GUI pass drew the pictures whose names begin so.
    static std::vector<Rect> PicturesDrawn(std::string_view name) {
        std::vector<Rect> areas;
        for (const GuiQuad& quad : Gui::Quads())
            if (quad.texture && quad.texture->Name().starts_with(name))
                areas.push_back(AreaOf(quad));
        return areas;
    }

    /// How often either path shows a picture whose name contains this.
    static int TimesShown(std::string_view picture) {
        std::vector<TexturePtr> textures;
        for (const Renderer* renderer : Scene::FindAll<Renderer>())
            if (renderer->MaterialCount() > 0)
                textures.push_back(renderer->SharedMaterial()->texture);
        for (const GuiQuad& quad : Gui::Quads())
            textures.push_back(quad.texture);
        return static_cast<int>(std::ranges::count_if(textures, [&](const TexturePtr& texture) {
            return texture && texture->Name().find(picture) != std::string::npos;
        }));
    }
};

} // namespace fangrove
