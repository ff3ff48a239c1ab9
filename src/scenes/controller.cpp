/*
 * Creates the game controller with its texts, button sounds, online services and device features,
 * unless a Game exists already. AddController is the way in; BuildController loads the language
 * file and font first, then hands both to a template from which the text language can be built.
 */
#include "scenes/controller.h"

#include "game/debug/screenshot_taker.h"
#include "game/game.h"
#include "game/services/device_features.h"
#include "game/text/language_file.h"
#include "game/text/text_language.h"
#include "online/online_services.h"
#include "platform/scene/scene.h"
#include "scenes/widgets.h"
#include "screens/notices/save_notice_wording.h"

namespace fangrove {
namespace {

// The file's text comes by value: the template below passes a copy each time, so moving it here
// leaves the template's own text whole for the next call.
TextLanguage& BuildLanguage(const TextAssets& assets, std::string file, Handle<BitmapFont> font) {
    auto& language = Scene::AddObject(assets.name).Add<TextLanguage>();
    language.languageName = assets.name;
    language.languageFile = std::move(file);
    language.languageFont = std::move(font);
    return language;
}

Game& BuildController(const BuildSettings& build) {
    const BuildSetup setup(build);
    const TextAssets texts = setup.GetTextLanguage();
    SceneObject& object = Scene::AddObject("GameController");
    auto& game = object.Add<Game>();
    game.build = build;

    // A missing or unreadable language file, or a damaged font, ends the game here, before anything
    // is shown. Texts that the file lacks show as missing, and are reported once each.
    std::string file = LoadLanguageFile(texts.file);
    // One font serves both the renderer and every language object, which the lambda gives the same
    // handle.
    const Handle<BitmapFont> font = AddFont(object, texts.font);
    game.text = AddTextRenderer(object, *font);
    game.textLocalization = object.Add<TextLocalization>();
    game.textLocalization->textLanguageTemplate = [texts, file = std::move(file),
                                                   font]() -> TextLanguage& {
        return BuildLanguage(texts, file, font);
    };

    game.buttonPress = AddSound(object, "button_press");
    game.buttonRelease = AddSound(object, "button_release");
    game.purchaseSounds = AddSound(object, "purchase");
    object.Add<ScreenshotTaker>();
    object.Add<SaveNoticeWording>();

    AddOnlineServices(build);
    Scene::AddObject("DeviceFeatures").Add<DeviceFeatures>().packageName =
        setup.GetBundleIdentifier();
    return game;
}

} // namespace

Game& AddController(const SceneSettings& settings) {
    // Once a Game exists, the settings passed in are ignored: the build settings of the first call
    // hold for the rest of the run.
    if (Game::Exists())
        return *Game::GetInstance();
    return Scene::Instantiate([&]() -> Game& { return BuildController(settings.build); });
}

} // namespace fangrove
