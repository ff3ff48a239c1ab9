#pragma once

#include <filesystem>
#include <string>

namespace fangrove {

/// Where an application keeps its save and its log. The folder may not exist, on a read-only disk.
std::filesystem::path SaveFolder(const std::string& applicationId);

} // namespace fangrove
