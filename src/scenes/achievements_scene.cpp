#include "scenes/achievements_scene.h"

#include "game/game.h"
#include "platform/scene/scene.h"
#include "scenes/menus/menu_parts.h"
#include "views/achievements/achievement_system.h"
#include "views/achievements/fangrove_achievement_system.h"
#include "views/engine/new_gui_camera_setup.h"
#include "views/engine/view_layer.h"
#include "views/engine/view_resources.h"
#include "views/xib/xib_parser.h"

namespace fangrove {
namespace {

/// Fills the bars that the views' window leaves on a screen of another shape.
void AddBackdrop(const Camera& viewCamera) {
    constexpr Canvas canvas{VirtualScreen::height / 2 * NewGUICameraSetup::worldUnitsPerGuiUnit};
    SceneObject& stage = Scene::AddObject("Backdrop");
    canvas.AddPicture(stage, leatherBackdrop, Canvas::wide, NewGUICameraSetup::cameraDistance);
    stage.SetParent(&viewCamera.Object());
    stage.SetLocal({});
}

} // namespace

void BuildAchievements(const SceneSettings& settings) {
    UIData::XIBParser::debugOn = false;
    AddMenuMusic();

    RequireLayouts(viewResourceIndex, AchievementSystem::layouts);
    EngineImpl& engine = AddViewLayer();
    engine.Object().Add<HeldPictures>().pictures =
        DecodeIndexedPictures(viewResourceIndex, viewAtlas);
    // The immediate mode draws no text, so the list is meshes whatever the other screens use.
    engine._drawMode = UIDrawMode::Mesh;
    const bool chinese = BuildSetup(settings.build).GetLanguage() == BuildSetup::Languages::Chinese;
    engine.language = chinese ? LanguageForFontSystem::ch_CH : LanguageForFontSystem::en;
    // A build loads only the font of its own language.
    engine.languageFonts = {Game::LocalizedFont(), Game::LocalizedFont()};
    AddBackdrop(*Scene::Find<Camera>());

    auto& list = Scene::AddObject("Achievements").Add<FangroveAchievementSystem>();
    list.engineImpl = engine;
    list.nextSceneName = Game::GetStatsName();
}

} // namespace fangrove
