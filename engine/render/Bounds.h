// Bounds: an axis-aligned box given by its centre and half extents, used for
// mesh and renderer bounds and for fitting models into a space.
#pragma once
#include "engine/core/Math.h"

namespace engine {

struct Bounds {
    Vec3 center{0, 0, 0};
    Vec3 extents{0, 0, 0};

    Bounds() = default;
    Bounds(const Vec3& c, const Vec3& size) : center(c), extents(size * 0.5f) {}

    Vec3 size() const { return extents * 2.f; }
    Vec3 min() const { return center - extents; }
    Vec3 max() const { return center + extents; }
    void SetMinMax(const Vec3& lo, const Vec3& hi);
    // Grows the box so that it holds the point (or the other box).
    void Encapsulate(const Vec3& point);
    void Encapsulate(const Bounds& other);
    void Expand(float amount) { extents += Vec3(amount * 0.5f); }
    bool Contains(const Vec3& point) const;
    bool Intersects(const Bounds& other) const;
    // The box around this box after a transformation (for world bounds).
    Bounds Transformed(const Mat4& m) const;
    bool operator==(const Bounds&) const = default;
};

}  // namespace engine
