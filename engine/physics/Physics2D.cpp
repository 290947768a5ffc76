/*
 * Runs the flat counterpart of the 3D world, with its own gravity, switch and lists, so stopping
 * or resetting one leaves the other alone. Components enter and leave through Add and Remove, and
 * Simulate passes the time step to each listed body's Integrate.
 */
#include "engine/physics/Physics2D.h"

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/LiveList.h"
#include "engine/physics/Floor2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {
namespace {
struct World2D {
    Vec2 gravity{0, -9.81f};
    bool autoSimulation = true;
    LiveList<Rigidbody2D> bodies;
    LiveList<Floor2D> floors;
};
// Both hooks are installed on first use and stay for the rest of the run. The lambdas call W()
// when they fire instead of capturing the world.
World2D& W() {
    static World2D w;
    static const bool hooked = [] {
        Engine::AddPhaseHook(
            FramePhase::Physics,
            [] {
                if (W().autoSimulation) Physics2D::Simulate(Time::fixedDeltaTime());
            },
            PhaseOrder::kPhysics2D);
        Engine::resetting().Add([] { Physics2D::Reset(); });
        return true;
    }();
    (void)hooked;
    return w;
}
}  // namespace

Vec2 Physics2D::gravity() { return W().gravity; }
void Physics2D::SetGravity(const Vec2& g) { W().gravity = g; }
bool Physics2D::autoSimulation() { return W().autoSimulation; }
void Physics2D::SetAutoSimulation(bool on) { W().autoSimulation = on; }

void Physics2D::Simulate(float dt) {
    // A zero or negative step does nothing, so time cannot run backwards.
    if (dt <= 0.f) return;
    // Iterates over a snapshot and checks each reference, since one body's step may disable
    // another that is still to come.
    for (const auto& ref : W().bodies.Snapshot())
        if (Rigidbody2D* b = ref.get(); b && b->isActiveAndEnabled()) b->Integrate(dt);
}

const std::vector<Rigidbody2D*>& Physics2D::bodies() { return W().bodies.items(); }
const std::vector<Floor2D*>& Physics2D::floors() { return W().floors.items(); }

void Physics2D::Add(Rigidbody2D* b) { W().bodies.Add(b); }
void Physics2D::Remove(Rigidbody2D* b) { W().bodies.Remove(b); }
void Physics2D::Add(Floor2D* f) { W().floors.Add(f); }
void Physics2D::Remove(Floor2D* f) { W().floors.Remove(f); }

// Only the world's state goes back to its defaults; the hooks remain, so stepping resumes as soon
// as bodies are added again.
void Physics2D::Reset() {
    World2D& w = W();
    w.gravity = {0, -9.81f};
    w.autoSimulation = true;
    w.bodies.Clear();
    w.floors.Clear();
}

}  // namespace engine
