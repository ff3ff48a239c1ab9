#pragma once

#include "gui/bitmap_font.h"
#include "gui/text_anchor.h"
#include "platform/draw/renderer.h"

#include <string>

namespace fangrove {

/// One line of text as the mesh of its object's Renderer. The line's box is one unit high, so the
/// object's scale is the size of the text.
class BitmapMeshText : public Component {
public:
    Handle<BitmapFont> Font;
    std::string Text;
    TextAnchor Anchor = TextAnchor::UpperLeft;

    // These four take effect at the next rebuild, but do not cause one.

    /// Extra advance after every glyph, in font pixels.
    float xSpacingScale = 1;
    /// Every rebuild puts the font's material back, which undoes changes of colour and opacity.
    bool reinitFontStyle = true;
    /// In place of the font's colour.
    std::optional<Color> tint;
    /// In line heights. A longer line shrinks towards its anchor.
    float maxWidth = infinity;

    void UpdateText(std::string text);
    void UpdateIfChanged();
    /// Sets the alpha of the glyphs and of their outline, for this text alone.
    void UpdateOpacity(float opacity);
    void UpdateColorOpacity(float opacity, std::string_view colorPropName) const;

    bool ChangedSinceLastRender() const;
    /// Records the font, anchor and text as built, without building.
    void SetUpdated();
    void UpdateMesh();
    /// `position` is the lower left corner of the line's box.
    MeshPtr GenerateLineMesh(Vec3 position, std::string_view str, Vec3 renderSize) const;

    Renderer& GetRenderer() const;

private:
    void Update() override;

    Handle<BitmapFont> renderedFont;
    TextAnchor renderedAnchor = TextAnchor::UpperLeft;
    std::optional<std::string> renderedText;
};

} // namespace fangrove
