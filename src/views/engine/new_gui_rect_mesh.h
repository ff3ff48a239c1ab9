#pragma once

#include "gui/bitmap_font.h"
#include "gui/text_anchor.h"
#include "platform/draw/renderer.h"
#include "views/engine/new_gui_component.h"

namespace fangrove {

class AtlasLoader;

/// Draws the node on its object: a background, one line of text and perhaps a foreground, each
/// clipped. Vertices are absolute GUI units in the object's x-z plane, and -y is towards the
/// viewer.
class NewGUIRectMesh : public Component {
public:
    /// The background, until the node is given a picture of its own.
    std::string atlasSpriteName;
    /// A clear one leaves the background out.
    Color32 tintColor;
    Handle<BitmapFont> Font;
    TextAnchor Anchor = TextAnchor::UpperLeft;
    /// The height of the line, and the least that shrinking it to fit may leave.
    float textScale = 24;
    float minimumTextScale = 8;
    Vec2 textOffset{0};
    /// Otherwise a text that is still too wide is cut and ends in "..".
    bool keepEndOfLineVisible = false;
    bool scaleTextToFit = true;
    /// Shown at the next build.
    std::string text;
    /// A second, clear copy of the background over the text.
    bool hasForegroundMesh = false;

    void UseAtlas(AtlasLoader& atlas);
    void SetText(std::string_view value) { text = value; }
    // These two rebuild at once, logging a failure rather than passing it on.
    void SetTintColor(Color color);
    void SetMeshAlpha(float value);

    /// By loadable path. A missing or damaged picture is warned of and shown as the placeholder;
    /// a text of that name is refused.
    void LoadResourceSprite(std::string_view filename);
    /// A picture given this way is not drawn in the immediate mode.
    void LoadResourceSprite(const TexturePtr& texture, std::string_view filenameHint);

    /// Whether its node or an ancestor has been marked since the last end-of-frame step.
    bool HasBeenModifiedThisFrame() const;
    /// Throws, and keeps the mesh it had, when the atlas lacks the sprite.
    void UpdateMesh();

private:
    struct FittedText {
        std::string text;
        float scale;
    };

    /// Logs what was loaded in place of a texture, if anything.
    static void RefuseTexture(std::string_view loaded, std::string_view filename);

    void OnCreate() override;
    void LateUpdate() override;
    void OnGUI() override;

    void Rebuild();
    Rect BackgroundUVRect();
    void AddBackground(MeshData& mesh, Rect uv);
    void AddText(MeshData& mesh) const;
    FittedText FitText(Vec2 box) const;

    Handle<Renderer> meshRenderer;
    Handle<NewGUIComponent> newGuiComponent;
    Handle<AtlasLoader> loader;
    MaterialPtr backgroundMaterial;
    bool hasAtlasSprite = true;
    float alpha = 1;
    long modificationSeen = 0;

    // What the immediate mode draws, in pixels.
    float screenFactor = 1;
    TexturePtr guiTex;
    Rect rXY;
    Rect rUV;
};

} // namespace fangrove
