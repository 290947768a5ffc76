/*
 * Derives a flat box at z = 0 from the sprite's size and pivot.
 */
#include "engine/render/SpriteRenderer.h"

namespace engine {

Bounds SpriteRenderer::localBounds() const {
    if (!sprite) return {};
    const Vec2 size = sprite->bounds();
    const Vec2 pivot = sprite->normalizedPivot();
    Vec2 lo(-pivot.x * size.x, -pivot.y * size.y);
    // Mirrors about the pivot: width 4 with pivot 0.25 spans -1 to 3, flipped -3 to 1.
    if (flipX) lo.x = -(lo.x + size.x);
    if (flipY) lo.y = -(lo.y + size.y);
    Bounds b;
    b.SetMinMax(Vec3(lo, 0), Vec3(lo + size, 0));
    return b;
}

}  // namespace engine
