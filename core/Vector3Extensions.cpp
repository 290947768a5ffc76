/*
 * Picks the point in local space first and transforms it last, so the object's rotation and scale
 * shape the spread along with its position.
 */
#include "core/Vector3Extensions.h"

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"

engine::Vec3 Vector3Extensions::RandomPointInBox(const engine::BoxCollider& box) {
    const engine::Vec3 half = box.size * 0.5f;
    const engine::Vec3 local(engine::Random::Range(-half.x, half.x), engine::Random::Range(-half.y, half.y),
                             engine::Random::Range(-half.z, half.z));
    return box.transform()->TransformPoint(local);
}
