#pragma once

#include "platform/core/service.h"
#include "platform/draw/material.h"

#include <array>
#include <string_view>
#include <vector>

namespace fangrove {

/// One textured quadrilateral of the immediate GUI.
struct GuiQuad {
    /// Top left, top right, bottom right, bottom left.
    std::array<Vec2, 4> corners;
    Rect uv;
    Color color;
    TexturePtr texture;
    /// Null for a plain sprite.
    std::shared_ptr<const Material> material;
    int depth = 0;
};

/// Immediate drawing over the cameras' picture, from Component::OnGUI. Rectangles are in pixels
/// from the top left of the screen. A null texture draws nothing. Each component begins its turn
/// with a white colour, depth 0 and no rotation.
class Gui : Service<Gui> {
public:
    static constexpr Rect wholeTexture{0, 0, 1, 1};

    /// Turns what is drawn, clockwise about a pivot, for as long as it lives.
    class ScopedRotation {
    public:
        ScopedRotation(float angle, Vec2 pivot);
        ScopedRotation(const ScopedRotation&) = delete;
        ScopedRotation& operator=(const ScopedRotation&) = delete;
        ~ScopedRotation();

    private:
        Mat4 previous;
    };

    /// Multiplies what DrawTexture and DrawLabel draw.
    static Color GetColor() { return Current().color; }
    static void SetColor(Color color) { Current().color = color; }
    /// Lower depths are drawn on top; equal depths in the order of the calls.
    static void SetDepth(int depth) { Current().depth = depth; }

    static void DrawTexture(Rect area, const TexturePtr& texture, Rect uv = wholeTexture);
    /// In the given colour instead of the GUI colour.
    static void DrawTexture(Rect area, const TexturePtr& texture, Color color);
    static void DrawTexture(Rect area, const TexturePtr& texture, Rect uv, Color color);
    /// Here 0.5 is neutral in all four channels of the tint, and the GUI colour does not apply.
    static void DrawTextureRegion(Rect area, const TexturePtr& texture, Rect uv, Color tint);
    /// The material's texture, through its shader, colour, texture scale and offset.
    static void DrawMaterial(Rect area, const MaterialPtr& material);
    /// ASCII in a small built-in font, for tuning and debugging.
    static void DrawLabel(Rect area, std::string_view text);

    /// What the latest GUI pass drew.
    static const std::vector<GuiQuad>& Quads() { return Current().quads; }

    static void BeginTurn();
    void BeginPass() { quads.clear(); }
    void EndPass();

private:
    friend Service;

    static void Add(Rect area, TexturePtr texture, Rect uv, Color color, MaterialPtr material);

    Color color;
    int depth = 0;
    Mat4 matrix{1};
    std::vector<GuiQuad> quads;
    TexturePtr white = Texture::Solid(Color::White());
};

} // namespace fangrove
