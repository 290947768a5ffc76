/*
 * Stores the line's points in whichever space useWorldSpace names and converts them on demand:
 * WorldPositions takes local points out to the world, localBounds brings world points back into
 * the object's space; switching the flag reinterprets the stored points without converting them.
 */
#include "engine/render/LineRenderer.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace engine {

void LineRenderer::SetPositionCount(int count) {
    // A negative count empties the line.
    positions_.resize(static_cast<std::size_t>(std::max(0, count)), Vec3(0));
}

void LineRenderer::SetPosition(int index, const Vec3& p) {
    if (index < 0 || index >= positionCount()) {
        Log::Error("Render", Str("Line '", name(), "': point ", index, " is outside its ", positionCount(), " points"));
        return;
    }
    positions_[static_cast<std::size_t>(index)] = p;
}

Vec3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) return Vec3(0);
    return positions_[static_cast<std::size_t>(index)];
}

void LineRenderer::SetPositions(std::vector<Vec3> points) { positions_ = std::move(points); }

std::vector<Vec3> LineRenderer::WorldPositions() const {
    if (useWorldSpace) return positions_;
    std::vector<Vec3> out;
    out.reserve(positions_.size());
    const Mat4 m = transform()->localToWorldMatrix();
    for (const Vec3& p : positions_) out.push_back(Vec3(m * Vec4(p, 1.f)));
    return out;
}

// Widths 1 and 3 with a multiplier of 2 give 4 at t = 0.5.
float LineRenderer::WidthAt(float t) const { return math::Lerp(startWidth, endWidth, t) * widthMultiplier; }

Bounds LineRenderer::localBounds() const {
    // World-space points give bounds in the world; bounds() expects the
    // object's space, so they are brought back into it.
    if (positions_.empty()) return {};
    const Mat4 toLocal = useWorldSpace ? transform()->worldToLocalMatrix() : Mat4(1.f);
    // Starts from the first point, since a default box would pull the origin into the result.
    Bounds b(Vec3(toLocal * Vec4(positions_[0], 1.f)), Vec3(0));
    for (const Vec3& p : positions_) b.Encapsulate(Vec3(toLocal * Vec4(p, 1.f)));
    return b;
}

}  // namespace engine
