#pragma once

#include "platform/core/math.h"

#include <optional>

namespace fangrove {

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static Rect Centered(Vec2 center, Vec2 size) {
        return {center.x - size.x / 2, center.y - size.y / 2, size.x, size.y};
    }

    constexpr float XMax() const { return x + width; }
    constexpr float YMax() const { return y + height; }
    Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    /// The far edges are outside.
    bool Contains(Vec2 p) const { return p.x >= x && p.x < XMax() && p.y >= y && p.y < YMax(); }

    constexpr bool operator==(const Rect&) const = default;
};

struct PixelSize {
    int width = 0;
    int height = 0;

    constexpr bool operator==(const PixelSize&) const = default;
};

/// An axis-aligned box.
struct Bounds {
    Vec3 center{0};
    /// Half the size.
    Vec3 extents{0};

    static Bounds Between(Vec3 min, Vec3 max) { return {(min + max) / 2.0F, (max - min) / 2.0F}; }

    Vec3 Min() const { return center - extents; }
    Vec3 Max() const { return center + extents; }
    /// The box around this one once it has been transformed.
    Bounds Transformed(const Mat4& matrix) const;
};

struct Ray {
    Vec3 origin{0};
    Vec3 direction{0, 0, 1};

    /// Where the ray meets a plane, unless it runs parallel to it or away from it.
    std::optional<Vec3> HitPlane(Vec3 pointOnPlane, Vec3 normal) const;
};

} // namespace fangrove
