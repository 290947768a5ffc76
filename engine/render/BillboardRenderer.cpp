#include "engine/render/BillboardRenderer.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace engine {

Quat BillboardRenderer::FacingRotation(const Camera& camera) const {
    const Transform* cam = camera.transform();
    Vec3 away = transform()->position() - cam->position();
    if (camera.orthographic || glm::length(away) < 1e-6f) away = cam->forward();
    if (keepUpright) {
        away.y = 0;
        if (glm::length(away) < 1e-6f) away = math::Forward();
        return math::LookRotation(away, math::Up());
    }
    return math::LookRotation(away, cam->up());
}

Bounds BillboardRenderer::localBounds() const {
    // It can face any way, so the box holds it in every turn.
    const float r = std::max(width, height);
    return Bounds(Vec3(0), Vec3(r));
}

}  // namespace engine
