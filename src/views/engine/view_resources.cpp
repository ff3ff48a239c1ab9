#include "views/engine/view_resources.h"

#include "platform/assets/assets.h"
#include "platform/core/text.h"
#include "platform/markup/markup.h"
#include "views/engine/atlas_loader.h"
#include "views/engine/resource_index.h"
#include "views/xib/xib_parser.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cctype>
#include <span>
#include <utility>

namespace fangrove {
namespace {

constexpr std::string_view layoutType = ".xib.txt";
constexpr std::string_view descriptionType = ".json";
constexpr std::array<std::string_view, 2> pictureTypes{".png", ".jpg"};

[[noreturn]] void Damaged(std::string_view file, std::string_view reason) {
    throw AssetError(
        fmt::format("The file {} is damaged: {}", (Assets::Root() / file).string(), reason));
}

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
        Damaged(file, Printable(failure.what(), 160));
    }
}

/// Every picture of the description must lie within the texture, when there is one. Without it
/// the atlas still reads its description, so that must be whole too.
void CheckAtlas(const std::string& file, const Texture* texture) {
    const std::string text = Assets::LoadText(file);
    const Vec2 size = texture ? Vec2(texture->Width(), texture->Height()) : Vec2(0);
    std::optional<AtlasLoader::Table> table;
    try {
        table = AtlasLoader::ParseDescription(text, size);
    } catch (const AssetError& failure) {
        std::string reason = failure.what();
        reason.front() =
            static_cast<char>(std::tolower(static_cast<unsigned char>(reason.front())));
        Damaged(file, reason);
    }
    if (!table) {
        // Read again only to say where it stops being JSON, if it does.
        try {
            [[maybe_unused]] const auto parsed = nlohmann::json::parse(text);
        } catch (const nlohmann::json::parse_error& failure) {
            Damaged(file, fmt::format("it is not JSON from byte {} on", failure.byte));
        }
        Damaged(file, "it is not a JSON object");
    }
    if (!texture)
        return;
    for (const auto& [name, picture] : *table) {
        const Rect occupied = picture.Occupied();
        if (occupied.x < 0 || occupied.y < 0 || occupied.XMax() > size.x ||
            occupied.YMax() > size.y)
            Damaged(file, fmt::format("the picture \"{}\" does not lie within the {}x{} texture",
                                      Printable(name), size.x, size.y));
    }
}

std::optional<std::string> WithFileType(std::string_view path,
                                        std::span<const std::string_view> types) {
    for (const std::string_view type : types)
        if (std::string file = std::string(path) + std::string(type); Assets::Exists(file))
            return file;
    return std::nullopt;
}

/// A missing picture or description is left to the views, which warn of it and go on: a picture
/// shows as the placeholder, and a view whose atlas sprite cannot be found is not built.
void AddIfPresent(std::vector<std::string>& files, std::string file) {
    if (Assets::Exists(file))
        files.push_back(std::move(file));
}

} // namespace

std::vector<TexturePtr> CheckViewResources(std::string_view indexFile, std::string_view atlasName) {
    const ResourceIndex index{Assets::LoadText(indexFile)};
    std::vector<std::string> pictures;
    std::vector<std::string> descriptions;
    if (std::optional<std::string> atlasPicture = WithFileType(atlasName, pictureTypes))
        pictures.push_back(std::move(*atlasPicture));
    if (std::optional<std::string> atlasDescription = FindTextResource(atlasName))
        descriptions.push_back(std::move(*atlasDescription));
    int line = 0;
    for (std::string& file : index.Files()) {
        ++line;
        // Paths from the index go into messages.
        if (!IsPrintable(file))
            Damaged(indexFile, fmt::format("its path number {} is not plain text", line));
        if (file.ends_with(layoutType))
            CheckLayout(file);
        else if (IsPicture(file))
            AddIfPresent(pictures, std::move(file));
        else if (file.ends_with(descriptionType))
            AddIfPresent(descriptions, std::move(file));
        else
            Assets::LoadText(file);
    }
    for (std::vector<std::string>* files : {&pictures, &descriptions}) {
        std::ranges::sort(*files);
        files->erase(std::ranges::unique(*files).begin(), files->end());
    }
    std::vector<TexturePtr> decoded = Assets::LoadWholeTextures(pictures);

    for (const std::string& description : descriptions) {
        // An atlas is the picture of the same name.
        const std::string_view stem =
            std::string_view(description).substr(0, description.size() - descriptionType.size());
        const auto picture = std::ranges::find_if(decoded, [&](const TexturePtr& texture) {
            return WithoutFileType(texture->Name()) == stem;
        });
        if (picture != decoded.end())
            CheckAtlas(description, picture->get());
        else if (stem == atlasName)
            CheckAtlas(description, nullptr);
        else
            Assets::LoadText(description);
    }
    return decoded;
}

} // namespace fangrove
