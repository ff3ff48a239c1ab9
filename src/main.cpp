#include "game/release/build_setup.h"
#include "platform/audio/openal_device.h"
#include "platform/core/log.h"
#include "platform/core/memory.h"
#include "platform/desktop/desktop_bridge.h"
#include "platform/desktop/save_folder.h"
#include "platform/desktop/sdl_window.h"
#include "platform/runtime/runtime.h"
#include "platform/storage/sqlite_storage.h"
#include "platform/web/curl_web_client.h"
#include "scenes/registry.h"

#include <random>

namespace fangrove {
namespace {

Devices OpenDevices(const BuildSettings& build) {
    const BuildSetup setup(build);
    const std::filesystem::path saveFolder = SaveFolder(setup.GetBundleIdentifier());
    Log::OpenFile(saveFolder / "fangrove.log");

    Devices devices;
    devices.window = std::make_unique<SdlWindow>(SdlWindow::Options{
        .title = setup.GetProductName(), .icon = devices.assets / "interface/icon.png"});
    devices.clock = std::make_unique<RealClock>();
    devices.audio = OpenAlDevice::Open();
    devices.storage = std::make_unique<SqliteStorage>(saveFolder);
    devices.links.web = std::make_unique<CurlWebClient>();
    devices.links.native = std::make_unique<DesktopBridge>(build.likePage);
    devices.seed = std::random_device()();
    return devices;
}

void Play() {
    const SceneSettings settings;
    Runtime runtime(OpenDevices(settings.build));
    RegisterScenes(settings);
    runtime.Open(firstSceneName);
    while (!runtime.IsOver())
        runtime.RunFrame();
}

} // namespace
} // namespace fangrove

int main() {
    fangrove::KeepHeapSmall();
    try {
        fangrove::Play();
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        fangrove::Log::Error("{}", failure.what());
        return EXIT_FAILURE;
    }
}
