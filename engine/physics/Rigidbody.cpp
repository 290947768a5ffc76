/*
 * Collects pushes and turns between steps, then spends them in Integrate, which moves the
 * transform. Every force method ends in four accumulators that already hold velocity changes, two
 * scaled by the time step and two applied whole. Integrate updates velocities, applies drag and
 * constraints, moves the body, resolves floors and finally writes the transform, each stage
 * working on the result of the one before.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/FloorPlane.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"

namespace engine {
namespace {
constexpr float kMinMass = 1e-4f;

// An axis with no inertia, or a negative one, yields 0 instead of a division by zero, so Force and
// Impulse torques cannot turn the body about it.
Vec3 SafeInverse(const Vec3& v) {
    auto inv = [](float x) { return x > 1e-6f ? 1.f / x : 0.f; };
    return {inv(v.x), inv(v.y), inv(v.z)};
}
}  // namespace

// Sorts a value by whether it acts over time and whether mass counts. With mass 2, a Force of 10
// adds 5 per second, while an Impulse of 10 adds 5 at once.
void Rigidbody::Accumulate(Vec3& perSecond, Vec3& atOnce, const Vec3& value, ForceMode mode) const {
    const float m = std::max(mass, kMinMass);
    switch (mode) {
        case ForceMode::Force: perSecond += value / m; break;
        case ForceMode::Acceleration: perSecond += value; break;
        case ForceMode::Impulse: atOnce += value / m; break;
        case ForceMode::VelocityChange: atOnce += value; break;
    }
}

void Rigidbody::AddForce(const Vec3& force, ForceMode mode) {
    if (!isKinematic) Accumulate(force_, impulse_, force, mode);
}
void Rigidbody::AddRelativeForce(const Vec3& force, ForceMode mode) { AddForce(rotation() * force, mode); }

void Rigidbody::AddTorque(const Vec3& torque, ForceMode mode) {
    if (isKinematic) return;
    // Torque becomes angular acceleration through the inertia, in the body's
    // own axes; mass is already part of the inertia, so the modes without
    // mass divide by nothing.
    const Quat q = rotation();
    // The inertia is given along the body's own axes, so the world torque is turned into them,
    // scaled per axis and turned back. Unrotated, a torque of 4 about z with inertia 2 gives 2.
    const Vec3 local = glm::inverse(q) * torque;
    const Vec3 scaled = q * (local * SafeInverse(inertiaTensor));
    switch (mode) {
        case ForceMode::Force: torque_ += scaled; break;
        case ForceMode::Impulse: spin_ += scaled; break;
        case ForceMode::Acceleration: torque_ += torque; break;
        case ForceMode::VelocityChange: spin_ += torque; break;
    }
}
void Rigidbody::AddRelativeTorque(const Vec3& torque, ForceMode mode) { AddTorque(rotation() * torque, mode); }

void Rigidbody::AddForceAtPosition(const Vec3& force, const Vec3& at, ForceMode mode) {
    AddForce(force, mode);
    // The lever arm runs from the transform's position, which acts as the centre of mass; a force
    // aimed straight through it adds no turn.
    AddTorque(glm::cross(at - position(), force), mode);
}

void Rigidbody::AddExplosionForce(float force, const Vec3& center, float radius, float upwardsModifier,
                                  ForceMode mode) {
    if (isKinematic) return;
    // Distance is measured from this lowered origin, so a lift also changes the falloff and who is
    // within the radius.
    const Vec3 origin = center - Vec3(0, upwardsModifier, 0);
    Vec3 away = position() - origin;
    const float distance = glm::length(away);
    if (radius > 0.f && distance > radius) return;
    away = distance > 1e-6f ? away / distance : Vec3(0, 1, 0);  // at the very centre: straight up
    // With radius 10, a body 4 away gets 0.6 of the force, and one exactly at the radius gets
    // nothing.
    const float falloff = radius > 0.f ? 1.f - distance / radius : 1.f;
    AddForce(away * (force * falloff), mode);
}

Vec3 Rigidbody::position() const { return transform()->position(); }
Quat Rigidbody::rotation() const { return transform()->rotation(); }
void Rigidbody::MovePosition(const Vec3& p) { transform()->SetPosition(p); }
void Rigidbody::MoveRotation(const Quat& q) { transform()->SetRotation(q); }

float Rigidbody::collisionRadius() const {
    const SphereCollider* s = GetComponent<SphereCollider>();
    if (!s) return 0.f;
    // Taking absolute values keeps a mirrored object's radius positive: radius 0.5 at scale (1,
    // -3, 2) gives 1.5.
    const Vec3 scale = glm::abs(transform()->lossyScale());
    return s->radius * std::max({scale.x, scale.y, scale.z});
}

void Rigidbody::Integrate(float dt) {
    if (isKinematic) {
        // Drops what was queued before the body became kinematic, or it would all fire on the
        // first step after it turns dynamic again.
        force_ = impulse_ = torque_ = spin_ = Vec3(0);
        return;
    }
    Transform* t = transform();
    Vec3 p = t->position();
    Quat q = t->rotation();

    velocity += impulse_ + force_ * dt;
    if (useGravity) velocity += Physics::gravity() * dt;
    // Dividing by 1 + drag * dt slows the body without ever reversing it, however large the drag;
    // drag 1 at dt 0.02 keeps about 98%.
    velocity *= 1.f / (1.f + std::max(0.f, drag) * dt);
    angularVelocity += spin_ + torque_ * dt;
    angularVelocity *= 1.f / (1.f + std::max(0.f, angularDrag) * dt);
    const float spin = glm::length(angularVelocity);
    // Scales the whole vector, so the axis of spin is kept: 14 against a limit of 7 is halved.
    if (spin > maxAngularVelocity && spin > 0.f) angularVelocity *= maxAngularVelocity / spin;
    force_ = impulse_ = torque_ = spin_ = Vec3(0);

    using C = RigidbodyConstraints;
    const C c = constraints;
    // Comes after forces and gravity so that their share along a frozen axis is removed too,
    // before it can move the body.
    if (HasFlag(c, C::FreezePositionX)) velocity.x = 0;
    if (HasFlag(c, C::FreezePositionY)) velocity.y = 0;
    if (HasFlag(c, C::FreezePositionZ)) velocity.z = 0;
    if (HasFlag(c, C::FreezeRotationX)) angularVelocity.x = 0;
    if (HasFlag(c, C::FreezeRotationY)) angularVelocity.y = 0;
    if (HasFlag(c, C::FreezeRotationZ)) angularVelocity.z = 0;

    // Uses the velocity just updated: from rest under 9.81 at dt 0.02, the body already falls
    // about 0.0039 in its first step.
    p += velocity * dt;
    const bool turning = glm::length(angularVelocity) > 0.f;
    if (turning) {
        const Quat w(0, angularVelocity.x, angularVelocity.y, angularVelocity.z);
        // The spin is in world axes, hence w on the left of q. The sum is no longer of unit
        // length, so it is normalized.
        q = glm::normalize(q + (w * q) * (0.5f * dt));
    }

    // Floors: push out, bounce above the threshold, rub off sliding speed.
    const float r = collisionRadius();
    for (const FloorPlane* f : Physics::floors()) {
        if (!f->isActiveAndEnabled()) continue;
        const Vec3 n = f->normal();
        const float gap = glm::dot(p - f->point(), n) - r;
        if (gap >= 0.f) continue;
        // The gap is negative here, so subtracting it moves the body out along the normal; later
        // floors see the corrected position.
        p -= n * gap;
        const float vn = glm::dot(velocity, n);
        // A body already moving away keeps its velocity; only its position is corrected.
        if (vn >= 0.f) continue;
        const float bounce = -vn >= Physics::bounceThreshold() ? std::clamp(f->bounciness, 0.f, 1.f) : 0.f;
        const Vec3 tangent = velocity - n * vn;
        const float slide = glm::length(tangent);
        const float rub = std::max(0.f, f->friction) * (1.f + bounce) * -vn;
        // Friction takes at most the whole slide, so it never pushes backwards. Hitting at 4 with
        // bounciness 0.5, friction 0.5 and slide 5: rub is 0.5 * 1.5 * 4 = 3, leaving a slide of 2
        // and a rebound of 2.
        velocity = (slide > rub && slide > 0.f ? tangent * ((slide - rub) / slide) : Vec3(0)) - n * (vn * bounce);
        angularVelocity *= 1.f / (1.f + std::max(0.f, f->friction) * 10.f * dt);
    }

    t->SetPosition(p);
    // A body that is not turning leaves the transform's rotation unwritten.
    if (turning) t->SetRotation(q);
}

void Rigidbody::OnEnable() { Physics::Add(this); }
void Rigidbody::OnDisable() { Physics::Remove(this); }

}  // namespace engine
