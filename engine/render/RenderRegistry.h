// RenderRegistry: what is drawn, as plain lists a renderer walks and tests
// read: live cameras (by depth), renderers (by layer), lights, projectors and
// particle systems. Components add themselves when enabled on an active
// object and leave when disabled or destroyed; an engine reset empties it.
#pragma once
#include <vector>

namespace engine {

class Camera;
class Light;
class ParticleSystem;
class Projector;
class Renderer;

class RenderRegistry {
public:
    static void Add(Renderer* r);
    static void Remove(Renderer* r);
    static void Add(Camera* c);
    static void Remove(Camera* c);
    static void Add(Light* l);
    static void Remove(Light* l);
    static void Add(Projector* p);
    static void Remove(Projector* p);
    static void Add(ParticleSystem* p);
    static void Remove(ParticleSystem* p);

    // In the order they were enabled.
    static const std::vector<Renderer*>& renderers();
    static const std::vector<Light*>& lights();
    static const std::vector<Projector*>& projectors();
    static const std::vector<ParticleSystem*>& particleSystems();
    // Lowest depth first (drawn first); equal depths in the order enabled.
    static std::vector<Camera*> cameras();

    static std::vector<Renderer*> RenderersOnLayer(int layer);
    // Renderers on the layers the camera draws.
    static std::vector<Renderer*> RenderersFor(const Camera& camera);
    template <class T>
    static std::vector<T*> OfType() {
        std::vector<T*> out;
        for (Renderer* r : renderers())
            if (auto* t = dynamic_cast<T*>(r)) out.push_back(t);
        return out;
    }

    static void Clear();
};

}  // namespace engine
