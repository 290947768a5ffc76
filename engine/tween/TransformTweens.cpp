/*
 * Builds tweens that read and write a Transform through small lambdas handed to the general makers
 * To, ToEuler, BlendBy, Punch and Shake. Single-axis tweens go through Axis, and blendable turns
 * through BlendRotate, which sets up its tweener by hand. The lambdas hold a bare pointer to the
 * transform, so a null one is turned away before any tween is made and the caller gets an empty
 * handle. A getter and its setter must name the same property in the same space, or each step
 * would write back a value that was read from elsewhere.
 */
#include "engine/tween/TransformTweens.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/tween/TweenPlugins.h"
#include "engine/tween/Tweens.h"

namespace engine::tween {
namespace {

// One axis of a vector property: reads the axis, writes it back into the
// vector as it stands at that moment. The members are template arguments so
// that the lambdas stay small enough not to allocate.
template <auto Get, auto Set>
Tween Axis(Transform* t, int axis, float end, float duration) {
    // Settings on an empty handle do nothing, so the callers below can chain SetSnapping without a
    // null check of their own.
    if (!t) return {};
    return To(
        t, [t, axis] { return (t->*Get)()[axis]; },
        [t, axis](float v) {
            // Read afresh at each write: while x goes to 5 here, another tween may have moved y
            // from 0 to 2, and a vector kept from the start would put y back to 0.
            Vec3 p = (t->*Get)();
            p[axis] = v;
            (t->*Set)(p);
        },
        end, duration);
}

// Creates its tweener directly instead of through a maker such as BlendBy, so clamping the
// duration and binding the transform have to be done here as well.
Tween BlendRotate(Transform* t, Vec3 by, float d, bool local) {
    using namespace tween_detail;
    if (!t) return {};
    // The two lambdas have different types, so each is wrapped in Getter for the conditional to
    // have a single type. The same flag picks the getter, the setter and the plugin's mode; if
    // they disagreed, a world rotation could be written as a local one.
    Getter<Quat> get =
        local ? Getter<Quat>([t] { return t->localRotation(); }) : Getter<Quat>([t] { return t->rotation(); });
    Setter<Quat> set = local ? Setter<Quat>([t](Quat q) { t->SetLocalRotation(q); })
                             : Setter<Quat>([t](Quat q) { t->SetRotation(q); });
    const TweenRef r = NewTweener<BlendRotatePlugin>(std::move(get), std::move(set), by, local);
    At(r.index).duration = std::max(0.f, d);
    // Ties the tween to the transform that the lambdas point at; they must not run once it is
    // destroyed.
    Bind(r, t);
    return Tween(r.index, r.generation);
}

}  // namespace

// ---- positions ----

Tween Move(Transform* t, Vec3 end, float d, bool snapping) {
    if (!t) return {};
    // Snapping is set on the finished handle, and passing false simply clears the flag, so no
    // branch is needed.
    return To(
               t, [t] { return t->position(); }, [t](Vec3 p) { t->SetPosition(p); }, end, d)
        .SetSnapping(snapping);
}
Tween LocalMove(Transform* t, Vec3 end, float d, bool snapping) {
    if (!t) return {};
    return To(
               t, [t] { return t->localPosition(); }, [t](Vec3 p) { t->SetLocalPosition(p); }, end, d)
        .SetSnapping(snapping);
}
Tween MoveX(Transform* t, float end, float d, bool snapping) {
    // The last template pair and the index decide everything: 0, 1 and 2 are x, y and z of the
    // vector that the getter returns.
    return Axis<&Transform::position, &Transform::SetPosition>(t, 0, end, d).SetSnapping(snapping);
}
Tween MoveY(Transform* t, float end, float d, bool snapping) {
    return Axis<&Transform::position, &Transform::SetPosition>(t, 1, end, d).SetSnapping(snapping);
}
Tween MoveZ(Transform* t, float end, float d, bool snapping) {
    return Axis<&Transform::position, &Transform::SetPosition>(t, 2, end, d).SetSnapping(snapping);
}
Tween LocalMoveX(Transform* t, float end, float d, bool snapping) {
    // Same as the world version but on the value relative to the parent, so a parent that moves
    // meanwhile carries the object with it.
    return Axis<&Transform::localPosition, &Transform::SetLocalPosition>(t, 0, end, d).SetSnapping(snapping);
}
Tween LocalMoveY(Transform* t, float end, float d, bool snapping) {
    return Axis<&Transform::localPosition, &Transform::SetLocalPosition>(t, 1, end, d).SetSnapping(snapping);
}
Tween LocalMoveZ(Transform* t, float end, float d, bool snapping) {
    return Axis<&Transform::localPosition, &Transform::SetLocalPosition>(t, 2, end, d).SetSnapping(snapping);
}

// ---- scale ----

Tween Scale(Transform* t, Vec3 end, float d) {
    if (!t) return {};
    return To(
        t, [t] { return t->localScale(); }, [t](Vec3 s) { t->SetLocalScale(s); }, end, d);
}
// The end is uniform, not the factor: a scale of {1, 2, 1} sent to 3 finishes at {3, 3, 3} and
// loses its proportions.
Tween Scale(Transform* t, float end, float d) { return Scale(t, Vec3(end), d); }
Tween ScaleX(Transform* t, float end, float d) {
    return Axis<&Transform::localScale, &Transform::SetLocalScale>(t, 0, end, d);
}
Tween ScaleY(Transform* t, float end, float d) {
    return Axis<&Transform::localScale, &Transform::SetLocalScale>(t, 1, end, d);
}
Tween ScaleZ(Transform* t, float end, float d) {
    return Axis<&Transform::localScale, &Transform::SetLocalScale>(t, 2, end, d);
}

// ---- rotations ----

Tween Rotate(Transform* t, Vec3 endEuler, float d, RotateMode mode) {
    if (!t) return {};
    // The rotation is read and written as a quaternion while the end stays in degrees, so mode can
    // still tell the ways round apart: from y 0 to y 350, Fast turns back by 10 and FastBeyond360
    // turns the full 350.
    return ToEuler(
        t, [t] { return t->rotation(); }, [t](Quat q) { t->SetRotation(q); }, endEuler, d, mode);
}
Tween LocalRotate(Transform* t, Vec3 endEuler, float d, RotateMode mode) {
    if (!t) return {};
    return ToEuler(
        t, [t] { return t->localRotation(); }, [t](Quat q) { t->SetLocalRotation(q); }, endEuler, d, mode);
}
Tween RotateQuaternion(Transform* t, Quat end, float d) {
    if (!t) return {};
    // Takes no mode because a quaternion holds an orientation and not a number of turns: 370
    // degrees about an axis ends the same as 10.
    return To(
        t, [t] { return t->rotation(); }, [t](Quat q) { t->SetRotation(q); }, end, d);
}
Tween LocalRotateQuaternion(Transform* t, Quat end, float d) {
    if (!t) return {};
    return To(
        t, [t] { return t->localRotation(); }, [t](Quat q) { t->SetLocalRotation(q); }, end, d);
}

// ---- blendable ----

Tween BlendableMoveBy(Transform* t, Vec3 by, float d) {
    if (!t) return {};
    // Here by is the whole change and not an end value: two of these running together with x 2 and
    // x 3 move the transform by 5, where two Move tweens would overwrite each other.
    return BlendBy(
        t, [t] { return t->position(); }, [t](Vec3 p) { t->SetPosition(p); }, by, d);
}
Tween BlendableLocalMoveBy(Transform* t, Vec3 by, float d) {
    if (!t) return {};
    return BlendBy(
        t, [t] { return t->localPosition(); }, [t](Vec3 p) { t->SetLocalPosition(p); }, by, d);
}
Tween BlendableScaleBy(Transform* t, Vec3 by, float d) {
    if (!t) return {};
    return BlendBy(
        t, [t] { return t->localScale(); }, [t](Vec3 s) { t->SetLocalScale(s); }, by, d);
}

Tween BlendableRotateBy(Transform* t, Vec3 by, float d) { return BlendRotate(t, by, d, false); }
Tween BlendableLocalRotateBy(Transform* t, Vec3 by, float d) { return BlendRotate(t, by, d, true); }

// ---- punches and shakes ----

Tween PunchPosition(Transform* t, Vec3 punch, float d, int vibrato, float elasticity, bool snapping) {
    if (!t) return {};
    return Punch(
               t, [t] { return t->localPosition(); }, [t](Vec3 p) { t->SetLocalPosition(p); }, punch, d, vibrato,
               elasticity)
        .SetSnapping(snapping);
}
Tween PunchRotation(Transform* t, Vec3 punch, float d, int vibrato, float elasticity) {
    if (!t) return {};
    // The angles are handled as a plain vector of degrees, so each axis swings by its own
    // component of the punch.
    return Punch(
        t, [t] { return t->localEulerAngles(); }, [t](Vec3 e) { t->SetLocalEulerAngles(e); }, punch, d, vibrato,
        elasticity);
}
Tween PunchScale(Transform* t, Vec3 punch, float d, int vibrato, float elasticity) {
    if (!t) return {};
    return Punch(
        t, [t] { return t->localScale(); }, [t](Vec3 s) { t->SetLocalScale(s); }, punch, d, vibrato, elasticity);
}

Tween ShakePosition(Transform* t, float d, float strength, int vibrato, float randomness, bool snapping, bool fadeOut) {
    // Vec3 must stay spelled out: a bare float would select this same overload again and recurse
    // without end.
    return ShakePosition(t, d, Vec3(strength), vibrato, randomness, snapping, fadeOut);
}
Tween ShakePosition(Transform* t, float d, Vec3 strength, int vibrato, float randomness, bool snapping, bool fadeOut) {
    if (!t) return {};
    return Shake(
               t, [t] { return t->localPosition(); }, [t](Vec3 p) { t->SetLocalPosition(p); }, d, strength, vibrato,
               randomness, fadeOut)
        .SetSnapping(snapping);
}
Tween ShakeRotation(Transform* t, float d, float strength, int vibrato, float randomness, bool fadeOut) {
    return ShakeRotation(t, d, Vec3(strength), vibrato, randomness, fadeOut);
}
Tween ShakeRotation(Transform* t, float d, Vec3 strength, int vibrato, float randomness, bool fadeOut) {
    if (!t) return {};
    return Shake(
        t, [t] { return t->localEulerAngles(); }, [t](Vec3 e) { t->SetLocalEulerAngles(e); }, d, strength, vibrato,
        randomness, fadeOut);
}
// Duration comes before strength, unlike in the punches, where the vector comes first. Both are
// plain floats here, so swapping them would still compile.
Tween ShakeScale(Transform* t, float d, float strength, int vibrato, float randomness, bool fadeOut) {
    return ShakeScale(t, d, Vec3(strength), vibrato, randomness, fadeOut);
}
Tween ShakeScale(Transform* t, float d, Vec3 strength, int vibrato, float randomness, bool fadeOut) {
    if (!t) return {};
    return Shake(
        t, [t] { return t->localScale(); }, [t](Vec3 s) { t->SetLocalScale(s); }, d, strength, vibrato, randomness,
        fadeOut);
}

}  // namespace engine::tween
