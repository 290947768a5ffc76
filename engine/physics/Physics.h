// Physics: the 3D world's settings and its fixed step. Bodies (Rigidbody) and
// floors (FloorPlane) list themselves while enabled; every fixed step the
// engine moves the bodies in the order they were enabled, so a run with the
// same inputs always ends the same. Bodies collide with floors only.
#pragma once
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Rigidbody;
class FloorPlane;

class Physics {
public:
    static Vec3 gravity();
    static void SetGravity(const Vec3& g);
    // Bodies hitting a floor slower than this stop instead of bouncing.
    static float bounceThreshold();
    static void SetBounceThreshold(float speed);
    // When false the engine does not step the world (tests step it by hand).
    static bool autoSimulation();
    static void SetAutoSimulation(bool on);

    // One step of `dt` seconds for every listed body.
    static void Simulate(float dt);

    static const std::vector<Rigidbody*>& bodies();
    static const std::vector<FloorPlane*>& floors();

    // Called by the components.
    static void Add(Rigidbody* b);
    static void Remove(Rigidbody* b);
    static void Add(FloorPlane* f);
    static void Remove(FloorPlane* f);
    static void Reset();
};

}  // namespace engine
