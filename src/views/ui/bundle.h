#pragma once

#include "views/ui/ui_system.h"

namespace fangrove::ui {

class Bundle {
public:
    static Bundle& mainBundle();

    /// As UISystem::loadXIB, but a missing file gives a placeholder big enough to see.
    UISystem::Views loadNibNamed(std::string_view nib, Connectable* owner) const;
};

} // namespace fangrove::ui
