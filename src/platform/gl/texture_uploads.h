#pragma once

#include "platform/gl/packed_texture.h"

#include <chrono>
#include <deque>
#include <functional>
#include <future>
#include <vector>

namespace fangrove {

/// Textures on their way to the device: decoded and packed side by side on other threads, then
/// made on the device one by one, on this one. While a texture is here, nothing else may take its
/// pixels.
class TextureUploads {
public:
    using Clock = std::chrono::steady_clock;

    /// Those already on the device, or already here, are left out.
    void Add(std::vector<TexturePtr> textures);
    bool IsEmpty() const { return waiting.empty() && packing.empty(); }

    /// Makes those that are packed, without waiting for the rest, until the deadline.
    void UploadReady(Clock::time_point deadline);
    /// Makes them all. `meanwhile` runs once, while the first are being packed.
    void Finish(const std::function<void()>& meanwhile = nullptr);

private:
    void StartPacking();
    void UploadOldest();

    /// Not yet begun, the largest first, while the memory that they need in passing is not taken.
    std::deque<TexturePtr> waiting;
    std::deque<std::pair<TexturePtr, std::future<PackedTexture>>> packing;
    int pixelsInFlight = 0;
};

} // namespace fangrove
