/*
 * Turns world points into coordinates across the projector's cast, tests whether they fall inside
 * it, and lists the projector while it is enabled.
 */
#include "engine/render/Projector.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/RenderRegistry.h"

namespace engine {

Mat4 Projector::worldToProjectorMatrix() const {
    const Transform* t = transform();
    // Scale is left out, so sizes and clip distances stay in world units.
    return glm::inverse(glm::translate(Mat4(1.f), t->position()) * glm::mat4_cast(t->rotation()));
}

Vec3 Projector::WorldToProjector(const Vec3& world) const {
    const Vec3 p = Vec3(worldToProjectorMatrix() * Vec4(world, 1.f));
    float halfH = orthographicSize;
    if (!orthographic) halfH = std::max(p.z, 0.f) * std::tan(fieldOfView * 0.5f * math::kDeg2Rad);
    const float halfW = halfH * aspectRatio;
    const float depthRange = farClipPlane - nearClipPlane;
    // A zero extent sends off-axis points far outside 0..1 instead of dividing by zero. With
    // orthographicSize 2, a point 1 to the side gives 0.5 + 0.5 * 0.5 = 0.75.
    auto ratio = [](float a, float b) { return std::fabs(b) > 1e-9f ? a / b : (a == 0 ? 0.f : 1e9f); };
    return {0.5f + 0.5f * ratio(p.x, halfW), 0.5f + 0.5f * ratio(p.y, halfH), ratio(p.z - nearClipPlane, depthRange)};
}

bool Projector::Covers(const Vec3& world) const {
    // At size 0 a point exactly on the axis would still map to 0.5, hence the separate test.
    if (!isActiveAndEnabled() || (orthographic && orthographicSize <= 0.f)) return false;
    const Vec3 p = WorldToProjector(world);
    return p.x >= 0 && p.x <= 1 && p.y >= 0 && p.y <= 1 && p.z >= 0 && p.z <= 1;
}

void Projector::OnEnable() { RenderRegistry::Add(this); }
void Projector::OnDisable() { RenderRegistry::Remove(this); }

}  // namespace engine
