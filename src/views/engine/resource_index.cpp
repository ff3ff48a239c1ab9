/*
 * Finds resources by bare file name in a text index of paths. Lookup goes through the lines twice,
 * first for the exact name and type and then for the name with any type, and the first match is
 * turned into a loadable path. That path is checked against the assets, but a failed check is
 * logged and the path still returned.
 */
#include "views/engine/resource_index.h"

#include "platform/assets/assets.h"
#include "platform/core/log.h"
#include "platform/core/text.h"
#include "views/engine/image_impl.h"

#include <algorithm>

namespace fangrove {
namespace {

std::string_view StripResourcesDirectory(std::string_view path) {
    constexpr std::string_view folder = "Resources/";
    // The last such folder counts, so "a/Resources/b/Resources/c.png" gives "c.png".
    const std::size_t start = path.rfind(folder);
    return start == std::string_view::npos ? path : path.substr(start + folder.size());
}

std::string_view WithoutLeadingDots(std::string_view path) {
    // Turns "../ui/icon" into "ui/icon". A path of nothing but dots and slashes finds no other
    // character, and the min then makes it empty where substr would throw.
    return path.substr(std::min(path.find_first_not_of("./\\"), path.size()));
}

std::string ToLoadablePath(std::string_view line) {
    // "Assets/Resources/ui/icon.png" becomes "ui/icon.png" and then "ui/icon".
    const std::string_view path =
        WithoutLeadingDots(WithoutFileType(StripResourcesDirectory(line)));
    // A file that is there but cannot be read counts as missing, and its path is still used.
    if (!FindTextResource(path) && !LoadPicture(path))
        Log::Error("Invalid file index entry found ( path={} )", path);
    return std::string(path);
}

template <class Test>
std::optional<std::string> LookupFile(std::string_view index, const Test& matches) {
    int position = 0;
    for (const std::string_view line : SplitLines(index)) {
        // Caught line by line, so that one bad entry does not end the search.
        try {
            if (matches(FileNameOf(line)))
                return ToLoadablePath(line);
        } catch (const std::exception& failure) {
            Log::Error("LookupFileWithoutExtension failed for line {} with index {} with error {}",
                       line, position, failure.what());
        }
        ++position;
    }
    return std::nullopt;
}

} // namespace

std::string ResourceIndex::Lookup(std::string_view resourceName,
                                  std::string_view extensionHint) const {
    std::string name(resourceName);
    std::string extension(extensionHint);
    if (!extension.empty() && !extension.starts_with('.'))
        extension.insert(0, 1, '.');
    // Layout files are packed as text.
    for (std::string* part : {&name, &extension})
        if (part->ends_with(".xib"))
            *part += ".txt";

    // The name "Main" with the hint "xib" gives "Main.xib.txt" here, whose loadable path is
    // "Main.xib".
    const std::string target = name + extension;
    const auto withExtension = [&](std::string_view file) {
        // The file must have a type of its own, so a bare "icon" in the index is left to the
        // second pass.
        return file == target && file != WithoutFileType(file);
    };
    const auto withoutExtension = [&](std::string_view file) {
        // The first comparison serves a name that already carries its type: "icon.png" with the
        // hint "png" looks for "icon.png.png" in the first pass and is found here.
        return file == name || WithoutFileType(file) == name;
    };
    if (const auto path = LookupFile(text, withExtension))
        return *path;
    if (const auto path = LookupFile(text, withoutExtension))
        return *path;
    Log::Warning("Failed to find resource: {} extHint = {}", name, extension);
    return std::string(notFound);
}

std::vector<std::string> ResourceIndex::Files() const {
    std::vector<std::string> files;
    for (const std::string_view line : SplitLines(text))
        files.emplace_back(WithoutLeadingDots(StripResourcesDirectory(line)));
    return files;
}

std::optional<std::string> FindTextResource(std::string_view loadablePath) {
    // The order decides when several exist: .txt wins over .json, and .json over .xml.
    for (const char* fileType : {".txt", ".json", ".xml"})
        if (std::string file = std::string(loadablePath) + fileType; Assets::Exists(file))
            return file;
    return std::nullopt;
}

std::string_view FileNameOf(std::string_view path) {
    const std::size_t separator = path.find_last_of("/\\");
    return separator == std::string_view::npos ? path : path.substr(separator + 1);
}

std::string_view WithoutFileType(std::string_view path) {
    // The dot is looked for in the file name alone, so "v1.2/readme" stays whole, while "a.tar.gz"
    // becomes "a.tar".
    return FileNameOf(path).find('.') == std::string_view::npos ? path
                                                                : path.substr(0, path.rfind('.'));
}

} // namespace fangrove
