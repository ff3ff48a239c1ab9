/*
 * Loads layouts through one shared bundle, checking that the file exists before handing it to
 * UISystem.
 */
#include "views/ui/bundle.h"

#include "platform/core/log.h"
#include "views/engine/engine.h"

namespace fangrove::ui {

Bundle& Bundle::mainBundle() {
    // Made on the first call and shared by later ones.
    static Bundle bundle;
    return bundle;
}

UISystem::Views Bundle::loadNibNamed(std::string_view nib, Connectable* owner) const {
    if (Engine::fileExists(nib))
        return UISystem::loadXIB(nib, owner);
    Log::Error("Error: NIB file did not exist so we could not load it");
    return UISystem::placeholder(32);
}

} // namespace fangrove::ui
