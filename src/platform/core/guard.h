#pragma once

#include "platform/core/log.h"

#include <exception>
#include <string>

namespace fangrove {

/// Runs a step of the game's code. A failure is logged under the owner's name and goes no further.
template <class Step>
void Guard(const std::string& owner, const Step& step) {
    try {
        step();
    } catch (const std::exception& failure) {
        Log::Error("{}: {}", owner, failure.what());
    }
}

} // namespace fangrove
