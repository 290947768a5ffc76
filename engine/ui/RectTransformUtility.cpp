/*
 * Converts between screen pixels and a rect's local or world space by way of the root canvas above
 * it. A screen point becomes a ray, which is then intersected with the rect's plane. Without a
 * canvas, world x and y serve directly as screen pixels.
 */
#include "engine/ui/RectTransformUtility.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIRaycaster.h"

namespace engine {

namespace {
const Canvas* CanvasOf(const RectTransform* rect) {
    Canvas* c = rect->gameObject()->GetComponentInParent<Canvas>(true);
    return c ? c->rootCanvas() : nullptr;
}
}  // namespace

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect, const Vec2& screen,
                                                              Vec2& local) {
    if (!rect) return false;
    // Used as they stand when there is no canvas: a ray along +z from z = -10000.
    Vec3 origin{screen.x, screen.y, -1e4f}, dir{0, 0, 1};
    if (const Canvas* c = CanvasOf(rect); c && !c->ScreenRay(screen, origin, dir)) return false;
    return UIRaycaster::IntersectLocal(rect->localToWorldMatrix(), origin, dir, local);
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect, const Vec2& screen) {
    Vec2 local;
    // The conversion must come first: it fills local, and its failure, as for a null rect, stops
    // the rect from being read.
    return ScreenPointToLocalPointInRectangle(rect, screen, local) && rect->rect().Contains(local);
}

Vec2 RectTransformUtility::WorldToScreenPoint(const RectTransform* rect, const Vec3& world) {
    const Canvas* c = rect ? CanvasOf(rect) : nullptr;
    return c ? Vec2(c->WorldToScreenPoint(world)) : Vec2(world);
}

Vec3 RectTransformUtility::WorldCenter(const RectTransform* rect) {
    if (!rect) return Vec3(0);
    return rect->TransformPoint(Vec3(rect->rect().center(), 0.f));
}

}  // namespace engine
