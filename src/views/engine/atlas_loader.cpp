#include "views/engine/atlas_loader.h"

#include "platform/assets/assets.h"
#include "platform/core/log.h"
#include "platform/core/text.h"
#include "views/engine/resource_index.h"

#include <nlohmann/json.hpp>

namespace fangrove {
namespace {

using Json = nlohmann::json;

float ReadWhole(const Json& object, const char* name) {
    const Json& value = object.at(name);
    if (value.is_string())
        if (const std::optional<int> quoted = ParseInt(value.get<std::string>()))
            return static_cast<float>(*quoted);
    const auto number = value.get<double>();
    if (number != std::trunc(number) || std::abs(number) > std::numeric_limits<int>::max())
        throw AssetError(fmt::format("\"{}\" is not a whole number of pixels", name));
    return static_cast<float>(number);
}

Rect ReadRect(const Json& object) {
    return {ReadWhole(object, "x"), ReadWhole(object, "y"), ReadWhole(object, "w"),
            ReadWhole(object, "h")};
}

AtlasLoader::UITextureInfo ReadPicture(const Json& picture, Vec2 textureSize) {
    const Rect frame = ReadRect(picture.at("frame"));
    const Json& sourceSize = picture.at("sourceSize");
    return {.uvRect = UIUVRect::FromPixels(frame, textureSize),
            .frame = frame,
            .spriteSourceSize = ReadRect(picture.at("spriteSourceSize")),
            .sourceSize = {ReadWhole(sourceSize, "w"), ReadWhole(sourceSize, "h")},
            .trimmed = picture.at("trimmed").get<bool>(),
            .rotated = picture.at("rotated").get<bool>()};
}

} // namespace

UIUVRect UIUVRect::FromPixels(Rect pixels, Vec2 textureSize) {
    return {{pixels.x / textureSize.x, 1 - pixels.YMax() / textureSize.y},
            Vec2(pixels.width, pixels.height) / textureSize};
}

std::optional<AtlasLoader::Table> AtlasLoader::ParseDescription(std::string_view json,
                                                                Vec2 textureSize) {
    const Json description = Json::parse(json, nullptr, false);
    if (!description.is_object())
        return std::nullopt;
    const auto frames = description.find("frames");
    if (frames == description.end() || !frames->is_object())
        throw AssetError("The atlas description has no \"frames\" object");

    Table table;
    for (const auto& [name, picture] : frames->items()) {
        try {
            table.emplace(name, ReadPicture(picture, textureSize));
        } catch (const std::exception& failure) {
            throw AssetError(
                fmt::format("The atlas entry \"{}\" is malformed: {}", name, failure.what()));
        }
    }
    return table;
}

Rect AtlasLoader::GenerateUVRectForTextureInfo(const UITextureInfo& info) {
    const auto& [corner, size] = info.uvRect;
    return {corner.x, corner.y, size.x, size.y};
}

void AtlasLoader::EnsureLoadedAndPreparedForUse() {
    if (textureDetails)
        return;
    if (atlasName.empty()) {
        Log::Warning("AtlasName not set, disabling Texture Atlasing");
    } else if (!material) {
        Log::Warning("Material not set, disabling Texture Atlasing");
    } else {
        LoadTextureAndPrepareForUse();
        textureDetails = LoadTexturesFromTexturePackerJSON();
        Assets::UnloadUnused();
    }
}

void AtlasLoader::LoadTextureAndPrepareForUse() {
    if (TexturePtr loaded = Assets::FindTexture(atlasName))
        material->texture = std::move(loaded);
    else
        Log::Info("UI texture is being autoloaded and it doesn't exist. \n"
                  "Cannot find texturePackerConfigName: {}",
                  atlasName);
    const TexturePtr& texture = material->texture;
    textureSize = texture ? Vec2(texture->Width(), texture->Height()) : Vec2(0);
}

AtlasLoader::Table AtlasLoader::LoadTexturesFromTexturePackerJSON() const {
    const std::optional<std::string> file = FindTextResource(atlasName);
    if (!file) {
        Log::Warning("Could not find Texture Packer json config file in Resources folder: {}",
                     atlasName);
        return {};
    }
    if (std::optional<Table> table = ParseDescription(Assets::LoadText(*file), textureSize))
        return std::move(*table);
    Log::Error("The atlas description {} is not a JSON object", *file);
    return {};
}

const AtlasLoader::UITextureInfo&
AtlasLoader::TextureInfoForFilename(std::string_view filename) const {
    if (textureDetails)
        if (const auto entry = textureDetails->find(filename); entry != textureDetails->end())
            return entry->second;
    throw AssetError(fmt::format("The atlas \"{}\" has no picture \"{}\"", atlasName, filename));
}

} // namespace fangrove
