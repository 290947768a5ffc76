// ParticleSystem: a simple CPU particle effect (confetti, dust, sparks). It
// emits over time and in bursts from a point, sphere, cone or box, moves its
// particles under gravity, fades and sizes them over their life, and draws
// them with its material. Play, Stop, Clear, Emit and the emission switch
// act as effects expect. Every system draws from its own random generator,
// so effects never disturb the game's seeded random draws.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Gradient.h"
#include "engine/render/Material.h"

namespace engine {

// A value drawn between two bounds for every new particle.
struct MinMaxFloat {
    float min = 0, max = 0;
    MinMaxFloat() = default;
    MinMaxFloat(float v) : min(v), max(v) {}
    MinMaxFloat(float lo, float hi) : min(lo), max(hi) {}
};

struct ParticleBurst {
    float time = 0;  // seconds into each cycle
    int count = 10;
};

enum class ParticleShape { Point, Sphere, Hemisphere, Cone, Box };
enum class ParticleSpace { Local, World };
enum class ParticleStopBehavior { StopEmitting, StopEmittingAndClear };

struct Particle {
    Vec3 position{0};  // in the system's simulation space
    Vec3 velocity{0};
    float age = 0;
    float lifetime = 1;
    float startSize = 1;
    float rotation = 0;  // degrees about the view axis
    float angularVelocity = 0;
    Color startColor = Color::White();
};

class ParticleSystem : public Component {
public:
    struct Main {
        float duration = 5.f;
        bool loop = true;
        bool playOnAwake = true;
        float startDelay = 0.f;
        MinMaxFloat startLifetime{5.f};
        MinMaxFloat startSpeed{5.f};
        MinMaxFloat startSize{1.f};
        MinMaxFloat startRotation{0.f};
        MinMaxFloat angularVelocity{0.f};
        Color startColorA = Color::White();
        Color startColorB = Color::White();  // each particle takes a colour between A and B
        float gravityModifier = 0.f;
        ParticleSpace simulationSpace = ParticleSpace::Local;
        float simulationSpeed = 1.f;
        bool useUnscaledTime = false;
        int maxParticles = 1000;
    } main;

    struct Emission {
        bool enabled = true;
        float rateOverTime = 10.f;  // particles per second
        std::vector<ParticleBurst> bursts;
    } emission;

    struct Shape {
        bool enabled = true;
        ParticleShape shape = ParticleShape::Cone;
        float radius = 1.f;
        float angle = 25.f;  // cone half angle, degrees
        Vec3 boxSize{1, 1, 1};
    } shape;

    struct ColorOverLifetime {
        bool enabled = false;
        Gradient color;
    } colorOverLifetime;

    struct SizeOverLifetime {
        bool enabled = false;
        float start = 1.f, end = 0.f;  // size multiplier at birth and at death
    } sizeOverLifetime;

    MaterialPtr material;
    // Seeds for new systems are taken in creation order unless set here.
    bool useAutoRandomSeed = true;
    std::uint32_t randomSeed = 0;

    // Play (from the start when stopped), Pause, Stop and Clear act on the
    // systems of the child objects too unless withChildren is false.
    void Play(bool withChildren = true);
    void Pause(bool withChildren = true);
    void Stop(bool withChildren = true, ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
    void Clear(bool withChildren = true);
    // Emits at once, whether playing or not.
    void Emit(int count);
    // Advances the effect by t seconds (as if that much time went by).
    void Simulate(float t);

    bool isPlaying() const { return playing_; }
    bool isPaused() const { return paused_; }
    // Playing, inside its duration (or looping) and with emission on.
    bool isEmitting() const;
    bool isStopped() const { return !playing_ && !paused_ && particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    // Seconds into the current cycle.
    float time() const { return time_; }
    const std::vector<Particle>& particles() const { return particles_; }

    // What a particle looks like now, after the over-lifetime modules.
    Color CurrentColor(const Particle& p) const;
    float CurrentSize(const Particle& p) const;
    // A particle's position in the world.
    Vec3 WorldPosition(const Particle& p) const;

    void OnEnable() override;
    void OnDisable() override;

    // The engine steps every listed system once per frame.
    static void StepAll();

private:
    template <class Fn>
    void ForTree(bool withChildren, Fn fn);
    void Step(float dt);
    void Spawn(int count);
    void EmitBursts(float from, float to, bool includeFrom);
    float Draw(const MinMaxFloat& v);
    float Next01();
    std::vector<Particle> particles_;
    bool playing_ = false;
    bool paused_ = false;
    bool stopping_ = false;  // stopped: no more emission, particles live on
    float time_ = 0.f;
    float delayLeft_ = 0.f;
    float emitDebt_ = 0.f;
    std::uint32_t rng_[4] = {0, 0, 0, 0};
    bool seeded_ = false;
};

}  // namespace engine
