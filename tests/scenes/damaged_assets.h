#pragma once

#include "game/release/build_settings.h"
#include "platform/storage/temporary_folder.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace fangrove {

std::string ReadFile(const std::filesystem::path& path);
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);

namespace ui {
class View;
}
class Texture;

/// The texture that a view's background shows, or none when it has not been built.
const Texture* Shown(ui::View& view);

/// What becomes of a file's bytes, or nothing to delete it.
using Change = std::function<std::optional<std::string>(std::string)>;
std::optional<std::string> Half(std::string bytes);
std::optional<std::string> Missing(const std::string& bytes);

/// One file of the installed assets, damaged.
struct Damage {
    std::string file;
    Change change;
    /// Where the game meets the file.
    std::string scene;
    Release release = Release::Android_Play_Pro_DontOverride;
};

/// Links to the game's assets, so that one can be damaged without copying the rest.
class DamagedAssets : public TemporaryFolder {
public:
    std::filesystem::path Assets() const { return path / "assets"; }

    /// Mends the file damaged last, and damages this one.
    void Install(const Damage& damage);

    /// The message that the game stops with, or "" and a failure when it plays on.
    std::string StopOn(const Damage& damage);
    /// The game stops with a line that names the file, and nothing that a console would act on.
    void ExpectOneLineNaming(const Damage& damage);
    static void ExpectOneLineNaming(std::string_view message, std::string_view file);

private:
    void Link();

    /// The game's own, where the links lead.
    std::filesystem::path whole;
    bool linked = false;
    std::optional<std::string> damaged;
};

} // namespace fangrove
