/*
 * Keeps the lists of enabled renderers, cameras, lights, projectors and particle systems that
 * drawing code walks. Everything goes through L(), which creates the lists on first use and hooks
 * Clear to the engine's reset. Some queries hand out a list by reference, while cameras and the
 * layer queries build a new vector for each call.
 */
#include "engine/render/RenderRegistry.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/core/LiveList.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {
struct Lists {
    LiveList<Renderer> renderers;
    LiveList<Camera> cameras;
    LiveList<Light> lights;
    LiveList<Projector> projectors;
    LiveList<ParticleSystem> particles;
};
Lists& L() {
    static Lists lists;
    // A static initialiser runs once, so the reset handler is added a single time however often
    // L() is called.
    static const bool hooked = [] {
        Engine::resetting().Add([] { RenderRegistry::Clear(); });
        return true;
    }();
    (void)hooked;
    return lists;
}
}  // namespace

void RenderRegistry::Add(Renderer* r) { L().renderers.Add(r); }
void RenderRegistry::Remove(Renderer* r) { L().renderers.Remove(r); }
void RenderRegistry::Add(Camera* c) { L().cameras.Add(c); }
void RenderRegistry::Remove(Camera* c) { L().cameras.Remove(c); }
void RenderRegistry::Add(Light* l) { L().lights.Add(l); }
void RenderRegistry::Remove(Light* l) { L().lights.Remove(l); }
void RenderRegistry::Add(Projector* p) { L().projectors.Add(p); }
void RenderRegistry::Remove(Projector* p) { L().projectors.Remove(p); }
void RenderRegistry::Add(ParticleSystem* p) { L().particles.Add(p); }
void RenderRegistry::Remove(ParticleSystem* p) { L().particles.Remove(p); }

const std::vector<Renderer*>& RenderRegistry::renderers() { return L().renderers.items(); }
const std::vector<Light*>& RenderRegistry::lights() { return L().lights.items(); }
const std::vector<Projector*>& RenderRegistry::projectors() { return L().projectors.items(); }
const std::vector<ParticleSystem*>& RenderRegistry::particleSystems() { return L().particles.items(); }

std::vector<Camera*> RenderRegistry::cameras() {
    std::vector<Camera*> out = L().cameras.items();
    // Sorts a copy, so the list keeps its enabling order. A stable sort preserves that order among
    // equals: depths 1, 0, 1 for A, B, C give B, A, C.
    std::stable_sort(out.begin(), out.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return out;
}

std::vector<Renderer*> RenderRegistry::RenderersOnLayer(int layer) {
    std::vector<Renderer*> out;
    for (Renderer* r : L().renderers.items())
        if (r->gameObject()->layer() == layer) out.push_back(r);
    return out;
}

std::vector<Renderer*> RenderRegistry::RenderersFor(const Camera& camera) {
    std::vector<Renderer*> out;
    for (Renderer* r : L().renderers.items())
        if (camera.DrawsLayer(r->gameObject()->layer())) out.push_back(r);
    return out;
}

// Only empties the lists; the components are not disabled here, and one that stays enabled is
// missing until it is added again.
void RenderRegistry::Clear() {
    Lists& l = L();
    l.renderers.Clear();
    l.cameras.Clear();
    l.lights.Clear();
    l.projectors.Clear();
    l.particles.Clear();
}

}  // namespace engine
