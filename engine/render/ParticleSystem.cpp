/*
 * Runs particle systems on the CPU, from spawning to removal. A hook in the Render phase calls
 * StepAll, which steps each enabled system by the frame's time. Step advances the emission clock,
 * spawns what is due, then moves and ages the particles and removes expired ones. Play, Pause and
 * Stop only set the flags and clock that Step reads, apart from bursts at time zero and clearing.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderRegistry.h"

namespace engine {
namespace {
constexpr float kGravity = -9.81f;

struct Shared {
    std::uint32_t nextSeed = 1;
};
// The hooks are added once, on the first call. The reset hook puts the seed counter back to 1, so
// automatic seeds repeat in the same order after a reset.
Shared& S() {
    static Shared s;
    static const bool hooked = [] {
        Engine::AddPhaseHook(
            FramePhase::Render, [] { ParticleSystem::StepAll(); }, PhaseOrder::kParticles);
        Engine::resetting().Add([] { S().nextSeed = 1; });
        return true;
    }();
    (void)hooked;
    return s;
}
}  // namespace

template <class Fn>
void ParticleSystem::ForTree(bool withChildren, Fn fn) {
    if (!withChildren) {
        fn(*this);
        return;
    }
    // fn is not run on this system separately, so the list has to include it.
    for (ParticleSystem* p : gameObject()->GetComponentsInChildren<ParticleSystem>(true)) fn(*p);
}

void ParticleSystem::Play(bool withChildren) {
    ForTree(withChildren, [](ParticleSystem& p) {
        // A paused system goes on from where it was, keeping its clock and emission debt. A
        // stopped one starts over, but particles still alive stay.
        if (p.paused_) {
            p.paused_ = false;
            p.playing_ = true;
            return;
        }
        if (p.playing_) return;
        p.playing_ = true;
        p.stopping_ = false;
        p.time_ = 0.f;
        p.delayLeft_ = std::max(0.f, p.main.startDelay);
        p.emitDebt_ = 0.f;
        // Step looks only at times after its start, so bursts at 0 are fired here, or by Step once
        // a start delay has run out.
        if (p.delayLeft_ <= 0.f) p.EmitBursts(0.f, 0.f, true);
    });
}

// While paused_ is set, Step returns at once and the particles freeze. After Stop without clearing
// they keep moving until they expire.
void ParticleSystem::Pause(bool withChildren) {
    ForTree(withChildren, [](ParticleSystem& p) {
        if (!p.playing_) return;
        p.playing_ = false;
        p.paused_ = true;
    });
}

void ParticleSystem::Stop(bool withChildren, ParticleStopBehavior behavior) {
    ForTree(withChildren, [behavior](ParticleSystem& p) {
        p.playing_ = false;
        p.paused_ = false;
        p.stopping_ = true;
        if (behavior == ParticleStopBehavior::StopEmittingAndClear) p.particles_.clear();
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForTree(withChildren, [](ParticleSystem& p) { p.particles_.clear(); });
}

void ParticleSystem::Emit(int count) { Spawn(count); }

// Step does nothing while paused_ is set, so the flag is lifted for the call. playing_ stays
// false, so a paused system moves its particles without emitting.
void ParticleSystem::Simulate(float t) {
    const bool wasPaused = paused_;
    paused_ = false;
    Step(t);
    paused_ = wasPaused;
}

// Also true during the start delay, before anything has spawned.
bool ParticleSystem::isEmitting() const {
    return playing_ && !stopping_ && emission.enabled && (main.loop || time_ < main.duration);
}

float ParticleSystem::Next01() {
    if (!seeded_) {
        // xorshift128 seeded through splitmix32, so that neighbouring seeds differ.
        std::uint32_t z = useAutoRandomSeed ? S().nextSeed++ : randomSeed;
        for (auto& word : rng_) {
            z += 0x9e3779b9u;
            std::uint32_t x = z;
            x = (x ^ (x >> 16)) * 0x85ebca6bu;
            x = (x ^ (x >> 13)) * 0xc2b2ae35u;
            word = x ^ (x >> 16);
        }
        // An all-zero state would yield zeros for ever.
        if ((rng_[0] | rng_[1] | rng_[2] | rng_[3]) == 0) rng_[0] = 1;
        seeded_ = true;
    }
    std::uint32_t t = rng_[3];
    const std::uint32_t s = rng_[0];
    rng_[3] = rng_[2];
    rng_[2] = rng_[1];
    rng_[1] = s;
    t ^= t << 11;
    t ^= t >> 8;
    rng_[0] = t ^ s ^ (s >> 19);
    // The top 24 bits fit a float exactly, so the result is at least 0 and always below 1.
    return static_cast<float>(rng_[0] >> 8) / static_cast<float>(1u << 24);
}

float ParticleSystem::Draw(const MinMaxFloat& v) { return math::LerpUnclamped(v.min, v.max, Next01()); }

void ParticleSystem::Spawn(int count) {
    // With 95 of 100 particles alive, a request for 10 spawns 5; the rest are dropped, not
    // postponed. The order of draws below decides what a given seed produces, so moving one
    // changes every later particle.
    const int room = std::max(0, main.maxParticles - particleCount());
    count = std::min(count, room);
    const bool world = main.simulationSpace == ParticleSpace::World;
    for (int i = 0; i < count; ++i) {
        Vec3 pos(0), dir(0, 0, 1);
        if (shape.enabled) {
            switch (shape.shape) {
                case ParticleShape::Point: break;
                case ParticleShape::Sphere:
                case ParticleShape::Hemisphere: {
                    // A height drawn evenly, with an even angle around the axis, spreads
                    // directions evenly over the sphere.
                    const float z = Next01() * 2.f - 1.f, a = Next01() * 2.f * math::kPi;
                    const float r = std::sqrt(std::max(0.f, 1.f - z * z));
                    dir = {r * std::cos(a), r * std::sin(a),
                           shape.shape == ParticleShape::Hemisphere ? std::fabs(z) : z};
                    pos = dir * (shape.radius * Next01());
                    break;
                }
                case ParticleShape::Cone: {
                    // The square root spreads points evenly over the disc. The same rr sets the
                    // tilt: with an angle of 30, a draw of 0.25 gives rr 0.5, half the radius and
                    // 15 degrees.
                    const float rr = std::sqrt(Next01()), a = Next01() * 2.f * math::kPi;
                    const float tilt = shape.angle * math::kDeg2Rad * rr;
                    pos = {shape.radius * rr * std::cos(a), shape.radius * rr * std::sin(a), 0};
                    dir = {std::sin(tilt) * std::cos(a), std::sin(tilt) * std::sin(a), std::cos(tilt)};
                    break;
                }
                case ParticleShape::Box:
                    pos = {(Next01() - 0.5f) * shape.boxSize.x, (Next01() - 0.5f) * shape.boxSize.y,
                           (Next01() - 0.5f) * shape.boxSize.z};
                    break;
            }
        }
        Particle p;
        const float speed = Draw(main.startSpeed);
        // World particles are placed once and stay behind when the emitter moves; local ones
        // follow it, because WorldPosition transforms them at each request.
        p.position = world ? transform()->TransformPoint(pos) : pos;
        p.velocity = (world ? transform()->TransformDirection(dir) : dir) * speed;
        // Keeps age / lifetime from dividing by zero.
        p.lifetime = std::max(1e-4f, Draw(main.startLifetime));
        p.startSize = Draw(main.startSize);
        p.rotation = Draw(main.startRotation);
        p.angularVelocity = Draw(main.angularVelocity);
        p.startColor = Color::Lerp(main.startColorA, main.startColorB, Next01());
        particles_.push_back(p);
    }
}

// Without includeFrom the window leaves out its start, so a burst at 0.5 fires in the step from 0
// to 0.5 and not again in the one from 0.5 to 1.
void ParticleSystem::EmitBursts(float from, float to, bool includeFrom) {
    for (const ParticleBurst& b : emission.bursts)
        if ((includeFrom ? b.time >= from : b.time > from) && b.time <= to) Spawn(b.count);
}

void ParticleSystem::Step(float dt) {
    if (paused_ || dt <= 0.f) return;
    dt *= main.simulationSpeed;
    if (playing_) {
        float emitTime = dt;
        if (delayLeft_ > 0.f) {
            delayLeft_ -= dt;
            // Time left over from the delay goes to emission: 0.1 of delay and a step of 0.25
            // leave 0.15.
            emitTime = delayLeft_ > 0.f ? 0.f : -delayLeft_;
            if (delayLeft_ <= 0.f) EmitBursts(0.f, 0.f, true);
        }
        if (emitTime > 0.f) {
            // The floor keeps a cycle from having no length, which would stall the loop below.
            const float duration = std::max(main.duration, 1e-3f);
            float from = time_;
            float left = emitTime;
            // One pass per cycle crossed, so bursts and rates survive long frames.
            while (left > 0.f) {
                // With a duration of 1, from 0.75 and left 0.5, the first pass covers 0.25 and
                // wraps to 0, and the second ends at 0.25.
                const float span =
                    main.loop ? std::min(left, duration - from) : std::max(0.f, std::min(left, duration - from));
                if (emission.enabled && span > 0.f) {
                    // Fractions carry over: 1.5 due spawns 1 and keeps 0.5, so another 1.5 spawns
                    // 2.
                    emitDebt_ += emission.rateOverTime * span;
                    const int n = static_cast<int>(emitDebt_);
                    emitDebt_ -= static_cast<float>(n);
                    Spawn(n);
                    EmitBursts(from, from + span, false);
                }
                if (!main.loop) {
                    time_ = std::min(duration, from + left);
                    break;
                }
                left -= span;
                from += span;
                if (from >= duration) {
                    from = 0.f;
                    if (emission.enabled && left > 0.f) EmitBursts(0.f, 0.f, true);
                }
                time_ = from;
                // A looping system whose duration was cut below its current time gets a negative
                // span and stops here.
                if (span <= 0.f) break;
            }
        }
    }
    // Particles move on whether or not the system still emits.
    Vec3 gravity(0, kGravity * main.gravityModifier, 0);
    // Gravity is turned into the emitter's space, so local particles still fall down in the world
    // when it is tilted.
    if (main.simulationSpace == ParticleSpace::Local) gravity = transform()->InverseTransformDirection(gravity);
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
        p.rotation += p.angularVelocity * dt;
    }
    particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                    [](const Particle& p) { return p.age >= p.lifetime; }),
                     particles_.end());
    // A system that does not loop counts as playing until its last particle is gone.
    if (playing_ && !main.loop && time_ >= main.duration && particles_.empty()) playing_ = false;
}

Color ParticleSystem::CurrentColor(const Particle& p) const {
    if (!colorOverLifetime.enabled) return p.startColor;
    // Step removes particles once age reaches lifetime, so the fraction stays below 1.
    const Color c = colorOverLifetime.color.Evaluate(p.age / p.lifetime);
    return {p.startColor.r * c.r, p.startColor.g * c.g, p.startColor.b * c.b, p.startColor.a * c.a};
}

float ParticleSystem::CurrentSize(const Particle& p) const {
    if (!sizeOverLifetime.enabled) return p.startSize;
    // A start size of 2 shrinking from 1 to 0 is 1.5 after a quarter of the lifetime.
    return p.startSize * math::Lerp(sizeOverLifetime.start, sizeOverLifetime.end, p.age / p.lifetime);
}

Vec3 ParticleSystem::WorldPosition(const Particle& p) const {
    return main.simulationSpace == ParticleSpace::World ? p.position : transform()->TransformPoint(p.position);
}

void ParticleSystem::OnEnable() {
    // Called only to make sure the hooks exist.
    S();
    RenderRegistry::Add(this);
    if (main.playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() {
    RenderRegistry::Remove(this);
    Stop(false, ParticleStopBehavior::StopEmittingAndClear);
    stopping_ = false;
}

void ParticleSystem::StepAll() {
    // Enabling or disabling a system changes the registry, so the loop runs over its own list and
    // skips entries that are gone or disabled by their turn.
    std::vector<Ref<ParticleSystem>> list;
    for (ParticleSystem* p : RenderRegistry::particleSystems()) list.emplace_back(p);
    for (const auto& ref : list) {
        ParticleSystem* p = ref.get();
        if (!p || !p->isActiveAndEnabled()) continue;
        p->Step(p->main.useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
    }
}

}  // namespace engine
