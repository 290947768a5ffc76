/*
 * Gathers forces and impulses between steps and spends them in Integrate, which turns them into
 * velocity and then into a new position and rotation on the transform. Both are divided by mass or
 * inertia as they are added, so Integrate deals in accelerations and velocity changes. The
 * transform alone holds the position; MovePosition and MoveRotation write to it without touching
 * velocity or testing floors.
 */
#include "engine/physics/Rigidbody2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Floor2D.h"
#include "engine/physics/Physics2D.h"

namespace engine {

void Rigidbody2D::AddForce(const Vec2& force, ForceMode2D mode) {
    if (bodyType != RigidbodyType2D::Dynamic) return;
    const float m = std::max(mass, 1e-4f);
    if (mode == ForceMode2D::Force)
        force_ += force / m;
    else
        impulse_ += force / m;
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    if (bodyType != RigidbodyType2D::Dynamic) return;
    const float perInertia = torque / std::max(inertia, 1e-4f) * math::kRad2Deg;
    if (mode == ForceMode2D::Force)
        torque_ += perInertia;
    else
        spin_ += perInertia;
}

Vec2 Rigidbody2D::position() const {
    const Vec3 p = transform()->position();
    return {p.x, p.y};
}
float Rigidbody2D::rotation() const { return transform()->eulerAngles().z; }
void Rigidbody2D::MovePosition(const Vec2& p) { transform()->SetPosition({p.x, p.y, transform()->position().z}); }
void Rigidbody2D::MoveRotation(float degrees) {
    const Vec3 e = transform()->eulerAngles();
    transform()->SetEulerAngles({e.x, e.y, degrees});
}

float Rigidbody2D::halfHeight() const {
    const BoxCollider2D* box = GetComponent<BoxCollider2D>();
    if (!box) return 0.f;
    const Vec3 s = glm::abs(transform()->lossyScale());
    const float hx = box->size.x * s.x * 0.5f, hy = box->size.y * s.y * 0.5f;
    const float a = rotation() * math::kDeg2Rad;
    // Vertical half extent of the turned box: with half sizes hx 1 and hy 0.5 it is 0.5 at 0
    // degrees and 1 at 90.
    return std::fabs(std::cos(a)) * hy + std::fabs(std::sin(a)) * hx;
}

void Rigidbody2D::Integrate(float dt) {
    grounded_ = false;
    if (!simulated || bodyType != RigidbodyType2D::Dynamic) {
        // Pushes gathered while the body is held are dropped, so they can't burst out when it
        // moves again.
        force_ = impulse_ = Vec2(0);
        torque_ = spin_ = 0;
        return;
    }
    Transform* t = transform();
    const Vec3 start = t->position();
    velocity += impulse_ + force_ * dt + Physics2D::gravity() * (gravityScale * dt);
    // Dividing lets drag slow a body but never reverse it: drag 2 over 0.5 s halves the velocity.
    velocity *= 1.f / (1.f + std::max(0.f, drag) * dt);
    angularVelocity += spin_ + torque_ * dt;
    angularVelocity *= 1.f / (1.f + std::max(0.f, angularDrag) * dt);
    force_ = impulse_ = Vec2(0);
    torque_ = spin_ = 0;
    using C = RigidbodyConstraints2D;
    if (HasFlag(constraints, C::FreezePositionX)) velocity.x = 0;
    if (HasFlag(constraints, C::FreezePositionY)) velocity.y = 0;
    if (HasFlag(constraints, C::FreezeRotation)) angularVelocity = 0;

    Vec2 p = Vec2(start.x, start.y) + velocity * dt;
    if (angularVelocity != 0.f) t->SetRotation(math::AngleAxis(angularVelocity * dt, math::Forward()) * t->rotation());

    // Floors catch a body that comes down onto them from above.
    const float h = halfHeight();
    for (const Floor2D* f : Physics2D::floors()) {
        if (!f->isActiveAndEnabled() || !f->Spans(p.x)) continue;
        const float top = f->height();
        // The bottom must start at or above the floor and end at or below it, so a fall right past
        // it within one step is still caught. With h 0.5, top 0 and y going from 1 to 0.2, the
        // body is put at 0.5.
        if (start.y - h < top - 1e-4f || p.y - h > top) continue;
        p.y = top + h;
        grounded_ = true;
        if (velocity.y < 0.f) {
            const float impact = -velocity.y;
            velocity.y = impact * std::clamp(f->bounciness, 0.f, 1.f);
            const float rub = std::max(0.f, f->friction) * impact;
            // Friction takes speed in proportion to the impact and stops at zero: impact 4 and
            // friction 0.5 turn 3 into 1, and 1 into 0.
            velocity.x = std::fabs(velocity.x) > rub ? velocity.x - std::copysign(rub, velocity.x) : 0.f;
            if (velocity.y > 0.f) grounded_ = false;
        }
    }
    t->SetPosition({p.x, p.y, start.z});
}

void Rigidbody2D::OnEnable() { Physics2D::Add(this); }
void Rigidbody2D::OnDisable() { Physics2D::Remove(this); }

}  // namespace engine
