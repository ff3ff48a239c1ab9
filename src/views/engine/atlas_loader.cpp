/*
 * Loads an atlas texture and turns its JSON description into a table from picture name to texture
 * coordinates. EnsureLoadedAndPreparedForUse drives the work: the texture comes first, because its
 * size is what pixel rectangles are divided by, then the description is found, parsed and stored.
 * Entries are checked field by field, and an error gathers context on its way out: the field's
 * name, then the entry's, then the file's. Lookups by name read the stored table.
 */
#include "views/engine/atlas_loader.h"

#include "platform/assets/assets.h"
#include "platform/core/log.h"
#include "platform/core/text.h"
#include "views/engine/image_impl.h"
#include "views/engine/resource_index.h"

#include <nlohmann/json.hpp>

#include <cctype>

namespace fangrove {
namespace {

using Json = nlohmann::json;

[[noreturn]] void Refuse(const std::string& reason) {
    throw AssetError(reason);
}

/// A picture's entry, read with messages that name the field which is wrong.
class Entry {
public:
    explicit Entry(const Json& picture) : picture(picture) {
        if (!picture.is_object())
            Refuse("it is not an object");
    }

    const Json& Object(const char* name) const {
        const Json& value = Field(picture, "", name);
        if (!value.is_object())
            Refuse(fmt::format("\"{}\" is not an object", name));
        return value;
    }

    bool Flag(const char* name) const {
        const Json& value = Field(picture, "", name);
        if (!value.is_boolean())
            Refuse(fmt::format("\"{}\" is not true or false", name));
        return value.get<bool>();
    }

    Rect ReadRect(const char* name) const {
        const Json& rect = Object(name);
        return {Whole(rect, name, "x"), Whole(rect, name, "y"), Whole(rect, name, "w"),
                Whole(rect, name, "h")};
    }

    Vec2 ReadSize(const char* name) const {
        const Json& size = Object(name);
        return {Whole(size, name, "w"), Whole(size, name, "h")};
    }

private:
    // `within` is empty for a field of the picture itself. That decides the wording: it has no
    // "frame", against "frame" has no "x".
    static const Json& Field(const Json& object, std::string_view within, const char* name) {
        const auto found = object.find(name);
        if (found == object.end())
            Refuse(within.empty() ? fmt::format("it has no \"{}\"", name)
                                  : fmt::format("\"{}\" has no \"{}\"", within, name));
        return *found;
    }

    /// A number is read by its text, so "12", 12 and 12.0 are alike.
    static float Whole(const Json& object, const char* within, const char* name) {
        const Json& value = Field(object, within, name);
        if (value.is_string())
            if (const std::optional<int> quoted = ParseInt(value.get<std::string>()))
                return static_cast<float>(*quoted);
        // A half stands for whatever is not a number, so the whole-number test below refuses it
        // with the same message. Text that did not parse, such as "wide", ends here too.
        const double number = value.is_number() ? value.get<double>() : 0.5;
        if (number != std::trunc(number) || std::abs(number) > std::numeric_limits<int>::max())
            Refuse(fmt::format("\"{}\".\"{}\" is not a whole number of pixels", within, name));
        return static_cast<float>(number);
    }

    // Refers to the caller's JSON, which must outlive the entry.
    const Json& picture;
};

// `uvRect` is worked out last, since it needs `frame` and `rotated`: a rotated frame of 30 by 50
// pixels covers 50 by 30 of the texture.
AtlasLoader::UITextureInfo ReadPicture(const Json& picture, Vec2 textureSize) {
    const Entry entry(picture);
    AtlasLoader::UITextureInfo info{.frame = entry.ReadRect("frame"),
                                    .spriteSourceSize = entry.ReadRect("spriteSourceSize"),
                                    .sourceSize = entry.ReadSize("sourceSize"),
                                    .trimmed = entry.Flag("trimmed"),
                                    .rotated = entry.Flag("rotated")};
    // A packing tool gives a turned picture's size as it was before the turn.
    info.uvRect = UIUVRect::FromPixels(info.Occupied(), textureSize);
    return info;
}

} // namespace

// Pixels count down from the top while v counts up, so the rectangle's lower edge gives the
// corner. In a 200 by 100 texture, {20, 10, 40, 30} ends at y 40, which gives the corner (0.1,
// 0.6) and the size (0.2, 0.3).
UIUVRect UIUVRect::FromPixels(Rect pixels, Vec2 textureSize) {
    return {{pixels.x / textureSize.x, 1 - pixels.YMax() / textureSize.y},
            Vec2(pixels.width, pixels.height) / textureSize};
}

std::optional<AtlasLoader::Table> AtlasLoader::ParseDescription(std::string_view json,
                                                                Vec2 textureSize) {
    // With exceptions turned off, malformed text gives a discarded value, which is not an object
    // and so leads to an empty result rather than a throw.
    const Json description = Json::parse(json, nullptr, false);
    if (!description.is_object())
        return std::nullopt;
    const auto frames = description.find("frames");
    if (frames != description.end() && frames->is_array())
        throw AssetError("The atlas description is in the array layout, where \"frames\" is a "
                         "list; only the hash layout, where it is an object of named pictures, "
                         "is read");
    if (frames == description.end() || !frames->is_object())
        throw AssetError("The atlas description has no \"frames\" object");

    Table table;
    for (const auto& [name, picture] : frames->items()) {
        try {
            table.emplace(name, ReadPicture(picture, textureSize));
        } catch (const std::exception& failure) {
            throw AssetError(fmt::format("The atlas entry \"{}\" is malformed: {}", Printable(name),
                                         failure.what()));
        }
    }
    return table;
}

Rect AtlasLoader::GenerateUVRectForTextureInfo(const UITextureInfo& info) {
    const auto& [corner, size] = info.uvRect;
    return {corner.x, corner.y, size.x, size.y};
}

void AtlasLoader::EnsureLoadedAndPreparedForUse() {
    // The table doubles as the mark of success. A missing description leaves an empty table, which
    // counts as loaded; one that throws leaves it unset, so the next call tries again.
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
    // When no picture is found, a texture that the material already has stays in use and gives the
    // size.
    if (TexturePtr loaded = LoadPicture(atlasName))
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
    const std::string text = Assets::LoadText(*file);
    try {
        // Text that is not a JSON object describes no pictures.
        return ParseDescription(text, textureSize).value_or(Table{});
    } catch (const AssetError& failure) {
        // Whoever logs the failure is told which file to mend.
        std::string reason = failure.what();
        // tolower is undefined for a negative char, hence the inner cast. front() needs a text
        // that is not empty, which the errors thrown by ParseDescription have.
        reason.front() =
            static_cast<char>(std::tolower(static_cast<unsigned char>(reason.front())));
        throw Assets::Damaged(*file, reason);
    }
}

const AtlasLoader::UITextureInfo&
AtlasLoader::TextureInfoForFilename(std::string_view filename) const {
    // The map's std::less<> lets a string_view be looked up without building a string. The
    // reference stays good while the loader lives, as the table is not replaced once it is set.
    if (textureDetails)
        if (const auto entry = textureDetails->find(filename); entry != textureDetails->end())
            return entry->second;
    throw AssetError(fmt::format("The atlas \"{}\" has no picture \"{}\"", atlasName, filename));
}

} // namespace fangrove
