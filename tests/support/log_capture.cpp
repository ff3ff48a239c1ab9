/*
 * Sorts each logged line into a list by its level and counts the lines that contain a text.
 */
#include "support/log_capture.h"

namespace fangrove {

// The listener is the last member, so the lists exist before it can add to them and outlive it.
LogCapture::LogCapture()
    : listener([this](Log::Level level, std::string_view line) {
          auto& lines = level == Log::Level::Info      ? infos
                        : level == Log::Level::Warning ? warnings
                                                       : errors;
          lines.emplace_back(line);
      }) {}

// A line that holds the text twice counts once, and an empty text matches every line.
int LogCapture::Count(std::string_view text) const {
    int count = 0;
    for (const auto* lines : {&infos, &warnings, &errors})
        for (const std::string& line : *lines)
            if (line.find(text) != std::string::npos)
                ++count;
    return count;
}

} // namespace fangrove
