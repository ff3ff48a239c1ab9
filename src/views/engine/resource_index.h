#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fangrove {

/// Views name resources by bare file name. The index, a list of paths, says where they lie.
struct ResourceIndex {
    static constexpr std::string_view notFound = "NotFound";

    /// One path on each line, below assets/ or a folder called Resources.
    std::string text;

    /// The loadable path (below assets/, with no file type) of the first file of that name and
    /// type, or else of that name and any type. Otherwise warns and gives `notFound`.
    std::string Lookup(std::string_view resourceName, std::string_view extensionHint) const;
    /// The paths below assets/ of the files that it lists, with their file types.
    std::vector<std::string> Files() const;
};

/// The asset that a text resource's loadable path stands for, if there is one.
std::optional<std::string> FindTextResource(std::string_view loadablePath);

/// What follows the last directory separator.
std::string_view FileNameOf(std::string_view path);
/// Without the file name's last dot and what follows it.
std::string_view WithoutFileType(std::string_view path);

} // namespace fangrove
