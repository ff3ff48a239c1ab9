#include "platform/gl/texture_uploads.h"

#include "platform/gl/gl_texture.h"

#include <algorithm>

namespace fangrove {

namespace {

/// How many pixels may be packed at once. Each takes some seven bytes in passing, so this is about
/// one 2048x2048 picture: half as many again raised the peak of a load by 6 MiB and shortened it
/// by nothing that could be measured.
constexpr int mostPixelsInFlight = 4'500'000;

int PixelCount(const TexturePtr& texture) {
    return texture->Width() * texture->Height();
}

bool IsPacked(const std::future<PackedTexture>& packed) {
    return packed.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

} // namespace

void TextureUploads::Add(std::vector<TexturePtr> textures) {
    const auto isHere = [&](const TexturePtr& texture) {
        return texture->OnDevice() || std::ranges::find(waiting, texture) != waiting.end() ||
               std::ranges::find(packing, texture, &decltype(packing)::value_type::first) !=
                   packing.end();
    };
    std::erase_if(textures, isHere);
    waiting.insert(waiting.end(), textures.begin(), textures.end());
    std::ranges::stable_sort(waiting, std::greater(), PixelCount);
    StartPacking();
}

void TextureUploads::StartPacking() {
    while (!waiting.empty() && (packing.empty() || pixelsInFlight + PixelCount(waiting.front()) <=
                                                       mostPixelsInFlight)) {
        TexturePtr texture = std::move(waiting.front());
        waiting.pop_front();
        pixelsInFlight += PixelCount(texture);
        auto packed = std::async(std::launch::async, [texture, device = GlTexture::Device()] {
            return PackedTexture(*texture, device);
        });
        packing.emplace_back(std::move(texture), std::move(packed));
    }
}

void TextureUploads::UploadOldest() {
    auto [texture, packed] = std::move(packing.front());
    packing.pop_front();
    GlTexture::Upload(*texture, packed.get());
    pixelsInFlight -= PixelCount(texture);
    StartPacking();
}

void TextureUploads::UploadReady(Clock::time_point deadline) {
    while (!packing.empty() && IsPacked(packing.front().second) && Clock::now() < deadline)
        UploadOldest();
}

void TextureUploads::Finish(const std::function<void()>& meanwhile) {
    StartPacking();
    if (meanwhile)
        meanwhile();
    while (!packing.empty())
        UploadOldest();
}

} // namespace fangrove
