#include "scenes/button_layout.h"

#include "game/rez.h"
#include "gui/mesh_button.h"
#include "platform/draw/camera.h"
#include "platform/draw/gui.h"
#include "platform/draw/screen.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_object.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <ranges>

namespace fangrove {

std::vector<Placed> EnabledHitRectangles(const MenuScreen& screen) {
    std::vector<Placed> placed;
    for (std::size_t index = 0; index < screen.Buttons().size(); ++index) {
        const MenuScreen::Button& button = *screen.Buttons()[index];
        if (button.IsEnabled() && button.GetRect() != Rez::RectCoveringEntireScreen())
            placed.push_back({fmt::format("hit rectangle {}", index), button.GetRect()});
    }
    return placed;
}

std::vector<Placed> ShownButtonPictures() {
    std::vector<Placed> placed;
    for (const GuiQuad& quad : Gui::Quads()) {
        if (!quad.texture || !quad.texture->Name().starts_with("interface/button_") ||
            quad.color.a <= 0)
            continue;
        Vec2 low = quad.corners[0];
        Vec2 high = quad.corners[0];
        for (const Vec2 corner : quad.corners) {
            low = glm::min(low, corner);
            high = glm::max(high, corner);
        }
        placed.push_back({quad.texture->Name(), {low.x, low.y, high.x - low.x, high.y - low.y}});
    }
    const auto cameras = Scene::FindAll<Camera>();
    for (const MeshButton* button : Scene::FindAll<MeshButton>()) {
        const Renderer& renderer = button->Object().Get<Renderer>();
        if (!renderer.IsEnabled() || renderer.MaterialCount() == 0 ||
            renderer.SharedMaterial()->color.a <= 0)
            continue;
        // The last camera of the layer draws over the others.
        const auto camera =
            std::ranges::find(cameras | std::views::reverse, renderer.layer, &Camera::layer);
        if (camera == (cameras | std::views::reverse).end())
            continue;
        const Bounds bounds = renderer.WorldBounds();
        const Vec2 low = (*camera)->WorldToScreenPoint(bounds.Min());
        const Vec2 high = (*camera)->WorldToScreenPoint(bounds.Max());
        placed.push_back({button->Object().name,
                          {low.x, Screen::Height() - high.y, high.x - low.x, high.y - low.y}});
    }
    return placed;
}

namespace {

/// Less than this is a rounding, in pixels.
constexpr float slack = 0.5F;

std::string Describe(const Placed& thing) {
    const Rect& r = thing.area;
    return fmt::format("{} at ({:.1f}, {:.1f}, {:.1f}, {:.1f})", thing.name, r.x, r.y, r.width,
                       r.height);
}

} // namespace

bool IsOn(const Placed& picture, const MenuScreen::Button& button) {
    const Rect& a = picture.area;
    const Rect b = button.GetRect();
    return std::abs(a.x - b.x) < slack && std::abs(a.y - b.y) < slack &&
           std::abs(a.XMax() - b.XMax()) < slack && std::abs(a.YMax() - b.YMax()) < slack;
}

void ExpectOnScreen(const std::vector<Placed>& placed) {
    const Rect screen = Rez::RectCoveringEntireScreen();
    for (const Placed& thing : placed) {
        const Rect& r = thing.area;
        EXPECT_TRUE(r.x > -slack && r.y > -slack && r.XMax() < screen.width + slack &&
                    r.YMax() < screen.height + slack)
            << Describe(thing) << " is not all on the screen of " << screen.width << "x"
            << screen.height;
    }
}

void ExpectApart(const std::vector<Placed>& placed) {
    for (std::size_t first = 0; first < placed.size(); ++first)
        for (std::size_t second = first + 1; second < placed.size(); ++second) {
            const Rect& a = placed[first].area;
            const Rect& b = placed[second].area;
            const float across = std::min(a.XMax(), b.XMax()) - std::max(a.x, b.x);
            const float down = std::min(a.YMax(), b.YMax()) - std::max(a.y, b.y);
            EXPECT_FALSE(across > slack && down > slack)
                << Describe(placed[first]) << " overlaps " << Describe(placed[second]);
        }
}

void ExpectOnScreenAndApart(const std::vector<Placed>& placed) {
    ExpectOnScreen(placed);
    ExpectApart(placed);
}

} // namespace fangrove
