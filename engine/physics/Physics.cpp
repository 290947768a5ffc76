/*
 * Keeps the one 3D world behind the static Physics functions: settings, enabled bodies and enabled
 * floors. The engine's physics phase calls Simulate, which hands the step to each body's
 * Integrate, and that in turn reads gravity, threshold and floors back from here.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/LiveList.h"
#include "engine/physics/FloorPlane.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {
struct World3D {
    Vec3 gravity{0, -9.81f, 0};
    float bounceThreshold = 2.f;
    bool autoSimulation = true;
    LiveList<Rigidbody> bodies;
    LiveList<FloorPlane> floors;
};
// The first call creates the world and registers both hooks, once; until something uses Physics,
// the engine has no 3D step to run.
World3D& W() {
    static World3D w;
    static const bool hooked = [] {
        Engine::AddPhaseHook(
            FramePhase::Physics,
            [] {
                if (W().autoSimulation) Physics::Simulate(Time::fixedDeltaTime());
            },
            PhaseOrder::kPhysics3D);
        Engine::resetting().Add([] { Physics::Reset(); });
        return true;
    }();
    (void)hooked;
    return w;
}
}  // namespace

Vec3 Physics::gravity() { return W().gravity; }
void Physics::SetGravity(const Vec3& g) { W().gravity = g; }
float Physics::bounceThreshold() { return W().bounceThreshold; }
// A negative speed is stored as 0, at which every approaching body qualifies for a bounce.
void Physics::SetBounceThreshold(float speed) { W().bounceThreshold = std::max(0.f, speed); }
bool Physics::autoSimulation() { return W().autoSimulation; }
void Physics::SetAutoSimulation(bool on) { W().autoSimulation = on; }

void Physics::Simulate(float dt) {
    // Returning here leaves queued forces waiting for the next real step.
    if (dt <= 0.f) return;
    // Entries are tested again right before their turn, so a body gone or disabled since the
    // snapshot is skipped.
    for (const auto& ref : W().bodies.Snapshot())
        if (Rigidbody* b = ref.get(); b && b->isActiveAndEnabled()) b->Integrate(dt);
}

const std::vector<Rigidbody*>& Physics::bodies() { return W().bodies.items(); }
const std::vector<FloorPlane*>& Physics::floors() { return W().floors.items(); }

void Physics::Add(Rigidbody* b) { W().bodies.Add(b); }
void Physics::Remove(Rigidbody* b) { W().bodies.Remove(b); }
void Physics::Add(FloorPlane* f) { W().floors.Add(f); }
void Physics::Remove(FloorPlane* f) { W().floors.Remove(f); }

// Repeats the initial values of World3D, so a changed default must be changed in both places.
// Clearing the lists does not disable components; they have to be added again to take part.
void Physics::Reset() {
    World3D& w = W();
    w.gravity = {0, -9.81f, 0};
    w.bounceThreshold = 2.f;
    w.autoSimulation = true;
    w.bodies.Clear();
    w.floors.Clear();
}

}  // namespace engine
