/*
 * Collects immediate drawing calls as a list of quads. Every drawing method ends in Add, which
 * applies the current rotation and depth at the time of the call. BeginPass empties the list,
 * BeginTurn resets the colour and depth for a component, and EndPass sorts; the quads then stay
 * until the next BeginPass.
 */
#include "platform/draw/gui.h"

#include "platform/scene/transform.h"

#include <stb_easy_font.h>

#include <algorithm>
#include <string>

namespace fangrove {

namespace {

constexpr float labelScale = 2;

/// The corners of one stroke, as the built-in font lays them out.
struct Stroke {
    // Must keep the layout of stb_easy_font's vertices, three floats and four colour bytes,
    // because the library writes straight into these.
    struct Corner {
        Vec3 position;
        Color32 color;
    };
    std::array<Corner, 4> corners;
};

// Bytes outside the font's printable range become '?', so one accented letter in UTF-8 shows as
// two. The library stops when the buffer is full, so too small an allowance per character would
// cut text short.
std::vector<Stroke> StrokesOf(std::string_view text) {
    constexpr std::size_t mostStrokesPerCharacter = 16;
    std::string ascii(text);
    std::ranges::replace_if(
        ascii, [](char c) { return c != '\n' && (c < ' ' || c > '~'); }, '?');
    std::vector<Stroke> strokes(ascii.size() * mostStrokesPerCharacter);
    stb_easy_font_spacing(0);
    // The call returns the number of quads it wrote, and the resize drops the unused rest.
    strokes.resize(stb_easy_font_print(0, 0, ascii.data(), nullptr, strokes.data(),
                                       static_cast<int>(strokes.size() * sizeof(Stroke))));
    return strokes;
}

} // namespace

Gui::ScopedRotation::ScopedRotation(float angle, Vec2 pivot) : previous(Current().matrix) {
    const Vec3 center(pivot, 0);
    // Applied from right to left: the pivot moves to the origin, the turn happens, and the pivot
    // moves back. Multiplying on the right lets a nested rotation act inside the outer one.
    Current().matrix *=
        Transform{center, AngleAxis(angle, forwardAxis)}.Matrix() * Transform{-center}.Matrix();
}

Gui::ScopedRotation::~ScopedRotation() {
    // Restores rather than turns back, so nested rotations must end in the reverse order of their
    // creation.
    Current().matrix = previous;
}

void Gui::DrawTexture(Rect area, const TexturePtr& texture, Rect uv) {
    Add(area, texture, uv, GetColor(), nullptr);
}

void Gui::DrawTexture(Rect area, const TexturePtr& texture, Color color) {
    DrawTexture(area, texture, wholeTexture, color);
}

void Gui::DrawTexture(Rect area, const TexturePtr& texture, Rect uv, Color color) {
    Add(area, texture, uv, color, nullptr);
}

void Gui::DrawTextureRegion(Rect area, const TexturePtr& texture, Rect uv, Color tint) {
    // Doubling turns the neutral 0.5 into 1, the factor that leaves the texture as it is.
    Add(area, texture, uv, tint * 2, nullptr);
}

void Gui::DrawMaterial(Rect area, const MaterialPtr& material) {
    const Vec2 offset = material->textureOffset;
    const Vec2 scale = material->textureScale;
    // A copy, since the caller may change the material before the frame is drawn.
    auto copy = std::make_shared<Material>(*material);
    // The offset and scale travel in the quad's uv instead, so leaving them in the copy would
    // apply them twice. An offset of 0.25 with a scale of 0.5 shows the texture from 0.25 to 0.75.
    copy->textureOffset = Vec2(0);
    copy->textureScale = Vec2(1);
    Add(area, material->texture, {offset.x, offset.y, scale.x, scale.y}, Color::White(),
        std::move(copy));
}

void Gui::DrawLabel(Rect area, std::string_view text) {
    for (const Stroke& stroke : StrokesOf(text)) {
        // Corners 0 and 2 are opposite ones, enough for an upright rectangle. A stroke that would
        // pass the area's right or bottom edge is left out whole, not clipped.
        const Vec2 from = Vec2(stroke.corners[0].position) * labelScale;
        const Vec2 to = Vec2(stroke.corners[2].position) * labelScale;
        if (to.x <= area.width && to.y <= area.height)
            DrawTexture({area.x + from.x, area.y + from.y, to.x - from.x, to.y - from.y},
                        Current().white);
    }
}

void Gui::Add(Rect area, TexturePtr texture, Rect uv, Color color, MaterialPtr material) {
    // Written as a negation so that an alpha that is not a number is turned away too.
    if (!texture || !(color.a > 0))
        return;
    Gui& gui = Current();
    const auto place = [&](float x, float y) { return Vec2(gui.matrix * Vec4(x, y, 0, 1)); };
    gui.quads.push_back({{place(area.x, area.y), place(area.XMax(), area.y),
                          place(area.XMax(), area.YMax()), place(area.x, area.YMax())},
                         uv,
                         color,
                         std::move(texture),
                         std::move(material),
                         gui.depth});
}

void Gui::BeginTurn() {
    Gui& gui = Current();
    // The matrix needs no reset here, since each ScopedRotation puts back what it found.
    gui.color = Color::White();
    gui.depth = 0;
}

void Gui::EndPass() {
    // Higher depths go first and are painted over: depths 0, 5, 0 become 5, 0, 0, with the two
    // zeros still in call order.
    std::ranges::stable_sort(quads, std::greater<>(), &GuiQuad::depth);
}

} // namespace fangrove
