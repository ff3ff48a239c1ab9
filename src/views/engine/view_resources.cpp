#include "views/engine/view_resources.h"

#include "platform/assets/assets.h"
#include "platform/core/text.h"
#include "platform/markup/markup.h"
#include "views/engine/resource_index.h"
#include "views/xib/xib_parser.h"

#include <algorithm>
#include <array>
#include <utility>

namespace fangrove {
namespace {

/// What a layout's loadable path lacks of its file's name.
constexpr std::string_view layoutTextType = ".txt";
constexpr std::array<std::string_view, 2> pictureTypes{".png", ".jpg"};

bool IsPicture(std::string_view file) {
    return std::ranges::any_of(pictureTypes, [&](auto type) { return file.ends_with(type); });
}

void CheckLayout(const std::string& file) {
    const std::string text = Assets::LoadText(file);
    const bool tracing = std::exchange(UIData::XIBParser::debugOn, false);
    try {
        UIData::XIBParser::exec(MarkupNode::ParseXml(text));
        UIData::XIBParser::debugOn = tracing;
    } catch (const std::exception& failure) {
        UIData::XIBParser::debugOn = tracing;
        // The reader's messages may quote the file.
        throw Assets::Damaged(file, Printable(failure.what(), 160));
    }
}

} // namespace

void RequireLayouts(std::string_view indexFile, std::span<const std::string_view> names) {
    const ResourceIndex index{Assets::LoadText(indexFile)};
    for (const std::string_view name : names) {
        const std::string path = index.Lookup(name, "");
        if (path == ResourceIndex::notFound)
            throw AssetError(fmt::format("The file {} does not list {}",
                                         (Assets::Root() / indexFile).string(), name));
        CheckLayout(path + std::string(layoutTextType));
    }
}

std::vector<TexturePtr> DecodeIndexedPictures(std::string_view indexFile,
                                              std::string_view atlasName) {
    std::vector<std::string> files = ResourceIndex{Assets::LoadText(indexFile)}.Files();
    for (const std::string_view type : pictureTypes)
        files.push_back(std::string(atlasName) + std::string(type));
    std::vector<TexturePtr> pictures;
    for (const std::string& file : files) {
        if (!IsPicture(file) || !Assets::Exists(file))
            continue;
        try {
            pictures.push_back(Assets::LoadTexture(file));
            pictures.back()->BeginDecoding();
        } catch (const AssetError&) {
            // Its bytes are not a picture. The view that shows it says so.
        }
    }
    return pictures;
}

} // namespace fangrove
