#include "platform/desktop/save_folder.h"

#include <SDL_filesystem.h>

#include <memory>

namespace fangrove {

std::filesystem::path SaveFolder(const std::string& applicationId) {
    const std::unique_ptr<char, void (*)(void*)> path(
        SDL_GetPrefPath(nullptr, applicationId.c_str()), SDL_free);
    if (path)
        return path.get();

    // SDL names the folder only if it could make it. The game will try again when it saves.
    if (const char* data = SDL_getenv("XDG_DATA_HOME"))
        return std::filesystem::path(data) / applicationId;
    const char* home = SDL_getenv("HOME");
    return std::filesystem::path(home ? home : ".") / ".local/share" / applicationId;
}

} // namespace fangrove
