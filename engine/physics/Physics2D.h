// Physics2D: the 2D world (the x-y plane) and its fixed step, for bodies that
// live on the interface or in flat scenes. Bodies (Rigidbody2D) land on
// floors (Floor2D); they do not hit one another.
#pragma once
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Rigidbody2D;
class Floor2D;

class Physics2D {
public:
    static Vec2 gravity();
    static void SetGravity(const Vec2& g);
    static bool autoSimulation();
    static void SetAutoSimulation(bool on);

    static void Simulate(float dt);

    static const std::vector<Rigidbody2D*>& bodies();
    static const std::vector<Floor2D*>& floors();

    static void Add(Rigidbody2D* b);
    static void Remove(Rigidbody2D* b);
    static void Add(Floor2D* f);
    static void Remove(Floor2D* f);
    static void Reset();
};

}  // namespace engine
