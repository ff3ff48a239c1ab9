#pragma once

namespace fangrove {

/// The graphics device's copy of a mesh or texture, which lives and dies with it.
class GpuResource {
public:
    virtual ~GpuResource() = default;
};

} // namespace fangrove
