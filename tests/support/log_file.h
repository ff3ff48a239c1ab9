#pragma once

#include "platform/core/log.h"

#include <filesystem>

namespace fangrove {

/// Has the log written to a file for as long as it lives, so that no test leaves one open.
class LogFile {
public:
    explicit LogFile(const std::filesystem::path& path) { Log::OpenFile(path); }
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;
    ~LogFile() { Log::CloseFile(); }
};

} // namespace fangrove
