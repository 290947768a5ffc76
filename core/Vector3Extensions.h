// Vector3Extensions: 3D vector shortcuts (one component replaced or added to).
#pragma once
#include "engine/core/Math.h"

namespace engine {
class BoxCollider;
}

class Vector3Extensions {
public:
    static engine::Vec3 WithX(engine::Vec3 v, float x) { return {x, v.y, v.z}; }
    static engine::Vec3 WithY(engine::Vec3 v, float y) { return {v.x, y, v.z}; }
    static engine::Vec3 WithZ(engine::Vec3 v, float z) { return {v.x, v.y, z}; }
    static engine::Vec3 AddX(engine::Vec3 v, float x) { return {v.x + x, v.y, v.z}; }
    static engine::Vec3 AddY(engine::Vec3 v, float y) { return {v.x, v.y + y, v.z}; }
    static engine::Vec3 AddZ(engine::Vec3 v, float z) { return {v.x, v.y, v.z + z}; }
    static int Volume(engine::Vec3i v) { return v.x * v.y * v.z; }
    static engine::Vec3 DivideComponents(engine::Vec3 a, engine::Vec3 b) { return {a.x / b.x, a.y / b.y, a.z / b.z}; }
    // Each local coordinate uniform in plus or minus half the box's size (the
    // engine's float random), around the object's origin (the box's centre
    // offset is not added), turned into a world point by its transform.
    static engine::Vec3 RandomPointInBox(const engine::BoxCollider& box);
};
