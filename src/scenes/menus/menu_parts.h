#pragma once

#include "game/text/text_key.h"
#include "scenes/widgets.h"
#include "screens/menu_drawing.h"

// What the menus' builders share.
namespace fangrove {

/// The menus' layers, from the back to the front.
namespace menu_depth {
inline constexpr float background = 9;
inline constexpr float picture = 6;
inline constexpr float frame = 5.5F;
inline constexpr float text = 4;
inline constexpr float fade = 0.5F;
} // namespace menu_depth

inline constexpr std::string_view leatherBackdrop = "interface/backdrop";
inline constexpr std::string_view backButtonPicture = "interface/button_back";
inline constexpr std::string_view coinPicture = "interface/coin";
inline constexpr std::string_view loadingMarkPicture = "interface/loading";

/// Yields to the music of an earlier menu, if that is still there.
void AddMenuMusic();

/// Adds the camera and a wide background, and returns the background.
Renderer& AddMenuStage(SceneObject& root, std::string_view background);
/// Black, until its screen fades it.
Renderer& AddShade(SceneObject& parent, float depth = menu_depth::fade);

/// For a text that its screen fills in.
BitmapMeshText& AddLabel(SceneObject& parent, const Label& label, float depth = menu_depth::text,
                         const Canvas& canvas = menuCanvas);
BitmapMeshText& AddLabel(SceneObject& parent, TextKey text, const Label& label,
                         float depth = menu_depth::text, const Canvas& canvas = menuCanvas);

} // namespace fangrove
