#include "scenes/damaged_assets.h"

#include "platform/assets/assets.h"
#include "platform/core/text.h"
#include "platform/draw/renderer.h"
#include "scenes/registry.h"
#include "support/test_runtime.h"
#include "views/engine/view_impl.h"
#include "views/ui/view.h"

#include <gmock/gmock.h>

#include <fstream>

namespace fangrove {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

std::optional<std::string> Half(std::string bytes) {
    return bytes.substr(0, bytes.size() / 2);
}

std::optional<std::string> Missing(const std::string& /*bytes*/) {
    return std::nullopt;
}

const Texture* Shown(ui::View& view) {
    const auto& renderer = dynamic_cast<const ViewImpl&>(*view.getImpl()).Object().Get<Renderer>();
    return renderer.mesh ? renderer.SharedMaterial()->texture.get() : nullptr;
}

void DamagedAssets::Link() {
    whole = fs::canonical(Assets::Locate());
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(whole)) {
        const fs::path link = Assets() / fs::relative(entry.path(), whole);
        if (entry.is_directory())
            fs::create_directories(link);
        else
            fs::create_symlink(entry.path(), link);
    }
    linked = true;
}

void DamagedAssets::Install(const Damage& damage) {
    if (!linked)
        Link();
    if (const std::optional<std::string> last = std::exchange(damaged, damage.file)) {
        fs::remove(Assets() / *last);
        fs::create_symlink(whole / *last, Assets() / *last);
    }
    const fs::path file = Assets() / damage.file;
    const std::optional<std::string> changed = damage.change(ReadFile(whole / damage.file));
    fs::remove(file);
    if (changed)
        std::ofstream(file, std::ios::binary) << *changed;
}

std::string DamagedAssets::StopOn(const Damage& damage) {
    Install(damage);
    TestRuntime game({.assets = Assets()});
    RegisterScenes({.build = BuildSettings::Offline(damage.release)});
    try {
        game.runtime.Open(damage.scene);
    } catch (const AssetError& failure) {
        return failure.what();
    }
    ADD_FAILURE() << "The game played on with a damaged " << damage.file;
    return "";
}

void DamagedAssets::ExpectOneLineNaming(const Damage& damage) {
    ExpectOneLineNaming(StopOn(damage), damage.file);
}

void DamagedAssets::ExpectOneLineNaming(std::string_view message, std::string_view file) {
    using testing::HasSubstr;
    EXPECT_THAT(std::string(message), testing::AllOf(HasSubstr(fs::path(file).filename().string()),
                                                     testing::Not(HasSubstr("\n"))));
    EXPECT_EQ(Printable(message, message.size()), message);
}

} // namespace fangrove
