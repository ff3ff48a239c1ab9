/*
 * Reads the fuzzer's bytes as the description of a 512 by 256 atlas and works out texture
 * coordinates for each picture found.
 */
#include "platform/assets/assets.h"
#include "views/engine/atlas_loader.h"

#include <cstdint>
#include <cstdlib>

using namespace fangrove;

/// A description gives finite texture coordinates, or is refused with an AssetError.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        const auto table =
            AtlasLoader::ParseDescription({reinterpret_cast<const char*>(data), size}, {512, 256});
        for (const auto& [name, picture] : table.value_or(AtlasLoader::Table())) {
            const Rect uv = AtlasLoader::GenerateUVRectForTextureInfo(picture);
            // The far edges include both position and size, so a bad value in either shows here.
            if (!std::isfinite(uv.XMax()) || !std::isfinite(uv.YMax()))
                std::abort();
        }
    } catch (const AssetError&) {
    }
    return 0;
}
