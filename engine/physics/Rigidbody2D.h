// Rigidbody2D: a body moved in the x-y plane by the 2D step: gravity (scaled),
// velocity, spin about z (degrees per second), drag, forces and impulses.
// Constraints freeze the x or y movement or the spin at run time; switching
// `simulated` off holds the body where it is (the step leaves it alone).
// A BoxCollider2D on the object gives it a size for landing on floors.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
enum class ForceMode2D { Force, Impulse };

enum class RigidbodyConstraints2D : unsigned {
    None = 0,
    FreezePositionX = 1,
    FreezePositionY = 2,
    FreezeRotation = 4,
    FreezePosition = 3,
    FreezeAll = 7,
};
constexpr RigidbodyConstraints2D operator|(RigidbodyConstraints2D a, RigidbodyConstraints2D b) {
    return static_cast<RigidbodyConstraints2D>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr bool HasFlag(RigidbodyConstraints2D set, RigidbodyConstraints2D flag) {
    return (static_cast<unsigned>(set) & static_cast<unsigned>(flag)) == static_cast<unsigned>(flag);
}

class Rigidbody2D : public Component {
public:
    RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
    bool simulated = true;
    float mass = 1.f;
    float gravityScale = 1.f;
    float drag = 0.f;
    float angularDrag = 0.05f;
    float inertia = 1.f;
    RigidbodyConstraints2D constraints = RigidbodyConstraints2D::None;
    Vec2 velocity{0, 0};
    float angularVelocity = 0.f;  // degrees per second, counter-clockwise seen from -z

    void AddForce(const Vec2& force, ForceMode2D mode = ForceMode2D::Force);
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

    Vec2 position() const;
    float rotation() const;  // degrees about z
    void MovePosition(const Vec2& p);
    void MoveRotation(float degrees);

    // True when the last step left the body resting on a floor.
    bool grounded() const { return grounded_; }
    // Half the body's height as it stands (turned box), 0 without a collider.
    float halfHeight() const;

    void Integrate(float dt);

    void OnEnable() override;
    void OnDisable() override;

private:
    Vec2 force_{0}, impulse_{0};
    float torque_ = 0, spin_ = 0;
    bool grounded_ = false;
};

}  // namespace engine
