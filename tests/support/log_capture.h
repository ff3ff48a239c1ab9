#pragma once

#include "platform/core/log.h"

#include <string>
#include <vector>

namespace fangrove {

/// Keeps what is logged while it lives.
class LogCapture {
public:
    LogCapture();

    std::vector<std::string> infos;
    std::vector<std::string> warnings;
    std::vector<std::string> errors;

    /// How many lines, of any level, contain the text.
    int Count(std::string_view text) const;

private:
    Log::Listener listener;
};

} // namespace fangrove
