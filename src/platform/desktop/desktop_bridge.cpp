/*
 * Opens pageAddress through SDL for the one method name it knows, does nothing if that address is
 * empty, and logs a warning for other names or a failed opening.
 */
#include "platform/desktop/desktop_bridge.h"

#include "platform/core/log.h"

#include <SDL_error.h>
#include <SDL_misc.h>

namespace fangrove {

void DesktopBridge::CallStatic(const std::string& className, const std::string& method,
                               const std::string& /*argument*/) {
    if (method != "displayFacebookPage")
        Log::Warning("{} has no method {}", className, method);
    else if (!pageAddress.empty() && SDL_OpenURL(pageAddress.c_str()) != 0)
        Log::Warning("Could not open {}: {}", pageAddress, SDL_GetError());
}

} // namespace fangrove
