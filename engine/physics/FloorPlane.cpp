/*
 * Derives the plane from the transform at each call, so a moved or tilted floor takes effect
 * without being listed again.
 */
#include "engine/physics/FloorPlane.h"

#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"

namespace engine {

Vec3 FloorPlane::point() const { return transform()->position(); }
Vec3 FloorPlane::normal() const { return glm::normalize(transform()->up()); }
void FloorPlane::OnEnable() { Physics::Add(this); }
void FloorPlane::OnDisable() { Physics::Remove(this); }

}  // namespace engine
