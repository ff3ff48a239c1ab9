/*
 * Sets up the offscreen game that pictures are taken from, and runs the groups of shots named on
 * the command line or all of them. Each group gets a newly built Studio, which is destroyed before
 * the next one starts. A shot that leaves no file ends the whole run with an exception.
 */
#include "playtest/shots/studio.h"

#include "platform/desktop/sdl_window.h"
#include "playtest/commands.h"
#include "scenes/registry.h"

#include <algorithm>

namespace fangrove {

namespace {

struct Group {
    std::string_view name;
    void (*shoot)(Studio&);
};

// Groups run in this order, and their names are what --only accepts.
constexpr std::array groups{
    Group{"menus", ShootMenus},         Group{"continents", ShootContinents},
    Group{"creatures", ShootCreatures}, Group{"events", ShootEvents},
    Group{"level", ShootLevelScreen},   Group{"dialogs", ShootDialogs},
};

} // namespace

Studio::Studio(std::filesystem::path folder, PixelSize size, SceneSettings sceneSettings)
    : settings(std::move(sceneSettings)),
      runtime({.window = std::make_unique<SdlWindow>(
                   SdlWindow::Options{.size = size, .paced = false, .offscreen = true})}),
      folder(std::move(folder)) {
    runtime.presenting = false;
    // Reads the member, because the parameter has been moved from by now.
    RegisterScenes(settings);
}

void Studio::Take(std::string_view name) {
    const std::filesystem::path path = folder / fmt::format("{}.png", name);
    // With any older picture gone, the check below proves that this call wrote the file. The
    // capture is only requested here, and the Step carries it out.
    std::filesystem::remove(path);
    Screen::CaptureToFile(path);
    player.hand.Step();
    if (!std::filesystem::exists(path))
        throw std::runtime_error("Could not take " + path.string());
}

void RunShots(Arguments& arguments) {
    const PixelSize size = arguments.TakeSize();
    const SceneSettings settings = arguments.TakeSceneSettings();
    const auto only = arguments.TakeOption("--only");
    const std::filesystem::path folder = arguments.TakeWord("a folder");
    arguments.Finish();
    // Checked before the folder is created, so a mistyped name leaves nothing behind.
    if (only && std::ranges::find(groups, *only, &Group::name) == groups.end())
        throw UsageError("There is no group of shots named " + *only);

    std::filesystem::create_directories(folder);
    for (const Group& group : groups) {
        if (only && *only != group.name)
            continue;
        Studio studio(folder, size, settings);
        group.shoot(studio);
    }
}

} // namespace fangrove
