/*
 * Turns a screen point into a world ray per canvas and tests it against that canvas's elements.
 * Canvases and their draw items are both walked backwards, so hits come out topmost first and
 * Raycast can take the front one. Each rect, clip and mask is tested in its own local space, which
 * lets rotated and scaled elements work.
 */
#include "engine/ui/UIRaycaster.h"

#include <cmath>

#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

bool UIRaycaster::IntersectLocal(const Mat4& localToWorld, const Vec3& origin, const Vec3& direction, Vec2& local) {
    // A matrix with no volume, such as one with a zero scale, cannot be inverted.
    if (std::abs(glm::determinant(localToWorld)) < 1e-20f) return false;
    const Mat4 inv = glm::inverse(localToWorld);
    const Vec3 o = Vec3(inv * Vec4(origin, 1.f));
    // The w of 0 keeps translation out of the direction. It is not normalised afterwards, so t
    // means the same in world and local space.
    const Vec3 d = Vec3(inv * Vec4(direction, 0.f));
    if (std::abs(d.z) < 1e-12f) return false;
    // Solves o.z + t * d.z = 0: with o.z = 10 and d.z = -2 the plane is met at t = 5.
    const float t = -o.z / d.z;
    if (t < 0 || !std::isfinite(t)) return false;
    local = Vec2(o) + t * Vec2(d);
    return std::isfinite(local.x) && std::isfinite(local.y);
}

std::vector<RaycastResult> UIRaycaster::RaycastAll(const Vec2& screen) {
    std::vector<RaycastResult> hits;
    std::vector<Canvas*> canvases = Canvas::ActiveCanvases();
    for (auto ci = canvases.rbegin(); ci != canvases.rend(); ++ci) {
        Canvas* canvas = *ci;
        Vec3 origin, dir;
        if (!canvas->ScreenRay(screen, origin, dir)) continue;
        const std::vector<UIDrawItem> items = canvas->BuildRaycastList();
        const Mat4 rootMatrix = canvas->transform()->localToWorldMatrix();
        for (auto it = items.rbegin(); it != items.rend(); ++it) {
            const UIDrawItem& item = *it;
            Graphic* g = item.graphic;
            Vec2 p;
            if (!IntersectLocal(item.localToWorld, origin, dir, p) || !item.rect.Contains(p)) continue;
            if (item.clipped) {
                Vec2 c;
                // The clip rect is in root canvas units, so the ray is met with the root's plane
                // again instead of reusing p.
                if (item.clipRect.empty() || !IntersectLocal(rootMatrix, origin, dir, c) || !item.clipRect.Contains(c))
                    continue;
            }
            bool inside = true;
            for (const Graphic* s : item.stencils) {
                Vec2 sp;
                const RectTransform* srt = s->rectTransform();
                // One failing mask rejects the element, and a mask without a rect transform counts
                // as failing.
                if (!srt || !IntersectLocal(srt->localToWorldMatrix(), origin, dir, sp) || !srt->rect().Contains(sp) ||
                    !s->IsRaycastLocationValid(sp)) {
                    inside = false;
                    break;
                }
            }
            if (!inside || !g->IsRaycastLocationValid(p)) continue;
            RaycastResult r;
            r.gameObject = g->gameObject();
            r.graphic = g;
            r.canvas = canvas;
            r.depth = item.depth;
            r.worldPosition = Vec3(item.localToWorld * Vec4(p, 0.f, 1.f));
            r.screenPosition = screen;
            hits.push_back(std::move(r));
        }
    }
    return hits;
}

RaycastResult UIRaycaster::Raycast(const Vec2& screen) {
    std::vector<RaycastResult> hits = RaycastAll(screen);
    return hits.empty() ? RaycastResult{} : hits.front();
}

}  // namespace engine
