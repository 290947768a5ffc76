/*
 * Keeps a box as centre and half extents, while growing and overlap tests work on its corners:
 * both Encapsulate calls take the combined corners and hand them to SetMinMax, which turns them
 * back.
 */
#include "engine/render/Bounds.h"

#include <cmath>

namespace engine {

void Bounds::SetMinMax(const Vec3& lo, const Vec3& hi) {
    center = (lo + hi) * 0.5f;
    extents = (hi - lo) * 0.5f;
}

// A default box is the point at the origin, so growing one keeps the origin inside; to hold points
// alone, start from a box at the first of them.
void Bounds::Encapsulate(const Vec3& point) { SetMinMax(glm::min(min(), point), glm::max(max(), point)); }

void Bounds::Encapsulate(const Bounds& other) { SetMinMax(glm::min(min(), other.min()), glm::max(max(), other.max())); }

bool Bounds::Contains(const Vec3& p) const {
    const Vec3 lo = min(), hi = max();
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
}

// Boxes that merely touch count as intersecting.
bool Bounds::Intersects(const Bounds& o) const {
    const Vec3 a0 = min(), a1 = max(), b0 = o.min(), b1 = o.max();
    return a0.x <= b1.x && a1.x >= b0.x && a0.y <= b1.y && a1.y >= b0.y && a0.z <= b1.z && a1.z >= b0.z;
}

Bounds Bounds::Transformed(const Mat4& m) const {
    // Centre moves with the matrix; each half extent spreads by the absolute
    // value of the matrix's rotation-scale part (Arvo's method).
    Bounds out;
    out.center = Vec3(m * Vec4(center, 1.f));
    for (int row = 0; row < 3; ++row) {
        float e = 0;
        for (int col = 0; col < 3; ++col) e += std::fabs(m[col][row]) * extents[col];
        out.extents[row] = e;
    }
    return out;
}

}  // namespace engine
