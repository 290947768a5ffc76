// Rigidbody: a 3D body moved by the physics step: mass, gravity, linear and
// angular velocity (radians per second, world axes), drag, forces, torques,
// impulses and explosion forces. A kinematic body is held where its
// transform puts it and ignores forces until it is made dynamic again.
// A SphereCollider on the object gives it a size for landing on floors;
// without one it is a point.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

// Axes (world) the body may not move along or turn about; combine with |.
enum class RigidbodyConstraints : unsigned {
    None = 0,
    FreezePositionX = 2,
    FreezePositionY = 4,
    FreezePositionZ = 8,
    FreezeRotationX = 16,
    FreezeRotationY = 32,
    FreezeRotationZ = 64,
    FreezePosition = 14,
    FreezeRotation = 112,
    FreezeAll = 126,
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr bool HasFlag(RigidbodyConstraints set, RigidbodyConstraints flag) {
    return (static_cast<unsigned>(set) & static_cast<unsigned>(flag)) == static_cast<unsigned>(flag);
}

class Rigidbody : public Component {
public:
    float mass = 1.f;  // values below 1e-4 are taken as 1e-4
    float drag = 0.f;
    float angularDrag = 0.05f;
    bool useGravity = true;
    bool isKinematic = false;
    float maxAngularVelocity = 7.f;
    // Resistance to turning about the body's own x, y and z axes.
    Vec3 inertiaTensor{1, 1, 1};
    RigidbodyConstraints constraints = RigidbodyConstraints::None;
    Vec3 velocity{0, 0, 0};
    Vec3 angularVelocity{0, 0, 0};

    // Forces act during the next step (Force and Acceleration over its time,
    // Impulse and VelocityChange at once). Kinematic bodies ignore them.
    void AddForce(const Vec3& force, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(const Vec3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vec3& torque, ForceMode mode = ForceMode::Force);
    void AddRelativeTorque(const Vec3& torque, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(const Vec3& force, const Vec3& position, ForceMode mode = ForceMode::Force);
    // Pushes the body away from `center` with `force` falling off linearly to
    // nothing at `radius` (0: no falloff, any distance). The centre is taken
    // `upwardsModifier` below the given one, so the push also lifts.
    void AddExplosionForce(float force, const Vec3& center, float radius, float upwardsModifier = 0.f,
                           ForceMode mode = ForceMode::Force);

    Vec3 position() const;
    Quat rotation() const;
    void MovePosition(const Vec3& p);
    void MoveRotation(const Quat& q);
    // The size floors see: the sphere collider's radius times the largest scale.
    float collisionRadius() const;

    // The step (Physics::Simulate calls it).
    void Integrate(float dt);

    void OnEnable() override;
    void OnDisable() override;

private:
    void Accumulate(Vec3& force, Vec3& impulse, const Vec3& value, ForceMode mode) const;
    Vec3 force_{0}, impulse_{0};  // as velocity changes per second and at once
    Vec3 torque_{0}, spin_{0};    // as angular velocity changes per second and at once
};

}  // namespace engine
