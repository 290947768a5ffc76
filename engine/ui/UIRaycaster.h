// UIRaycaster: which interface elements lie under a screen point, topmost
// first: canvases from the top down, and within a canvas the reverse of the
// drawing order. An element counts when it is a raycast target, no enclosing
// group lets pointers through, and the point lies inside its rect, inside
// every enclosing mask and passes the element's own test (alpha).
#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class UIRaycaster {
public:
    static std::vector<RaycastResult> RaycastAll(const Vec2& screen);
    // The topmost hit, or an invalid result.
    static RaycastResult Raycast(const Vec2& screen);
    // Where a world ray meets the z = 0 plane of a local space; false when it
    // runs parallel to the plane, meets it behind the origin, or the space is
    // degenerate (scale 0).
    static bool IntersectLocal(const Mat4& localToWorld, const Vec3& origin, const Vec3& direction, Vec2& local);
};

}  // namespace engine
