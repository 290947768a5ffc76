// Transform shortcuts: tweens of a transform's position, scale and rotation.
//
// Each binds the transform (its destruction kills the tween) and makes it the
// target, so tween::Kill(transform) and tween::IsTweening(transform) find it.
// Axis shortcuts change one axis and leave the others to whatever else moves
// them. Punches and shakes work on the local values and end where they began.
#pragma once
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenTypes.h"

namespace engine {
class Transform;
}

namespace engine::tween {

// ---- positions ----
Tween Move(Transform* t, Vec3 end, float duration, bool snapping = false);
Tween MoveX(Transform* t, float end, float duration, bool snapping = false);
Tween MoveY(Transform* t, float end, float duration, bool snapping = false);
Tween MoveZ(Transform* t, float end, float duration, bool snapping = false);
Tween LocalMove(Transform* t, Vec3 end, float duration, bool snapping = false);
Tween LocalMoveX(Transform* t, float end, float duration, bool snapping = false);
Tween LocalMoveY(Transform* t, float end, float duration, bool snapping = false);
Tween LocalMoveZ(Transform* t, float end, float duration, bool snapping = false);

// ---- local scale ----
Tween Scale(Transform* t, Vec3 end, float duration);
Tween Scale(Transform* t, float end, float duration);  // uniform
Tween ScaleX(Transform* t, float end, float duration);
Tween ScaleY(Transform* t, float end, float duration);
Tween ScaleZ(Transform* t, float end, float duration);

// ---- rotations ----
// To Euler angles (degrees): the shortest way (Fast), or the full angles given
// (FastBeyond360; relative turns always turn the full angle).
Tween Rotate(Transform* t, Vec3 endEuler, float duration, RotateMode mode = RotateMode::Fast);
Tween LocalRotate(Transform* t, Vec3 endEuler, float duration, RotateMode mode = RotateMode::Fast);
Tween RotateQuaternion(Transform* t, Quat end, float duration);
Tween LocalRotateQuaternion(Transform* t, Quat end, float duration);

// ---- blendable: changes that add up with other blendable tweens ----
Tween BlendableMoveBy(Transform* t, Vec3 by, float duration);
Tween BlendableLocalMoveBy(Transform* t, Vec3 by, float duration);
// A turn by Euler degrees about the world's axes.
Tween BlendableRotateBy(Transform* t, Vec3 byEuler, float duration);
// A turn by Euler degrees about the transform's own axes.
Tween BlendableLocalRotateBy(Transform* t, Vec3 byEuler, float duration);
Tween BlendableScaleBy(Transform* t, Vec3 by, float duration);

// ---- punches: kick by a vector and spring back ----
Tween PunchPosition(Transform* t, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1,
                    bool snapping = false);
Tween PunchRotation(Transform* t, Vec3 punchEuler, float duration, int vibrato = 10, float elasticity = 1);
Tween PunchScale(Transform* t, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);

// ---- shakes: random jolts that die down ----
Tween ShakePosition(Transform* t, float duration, float strength = 1, int vibrato = 10, float randomness = 90,
                    bool snapping = false, bool fadeOut = true);
Tween ShakePosition(Transform* t, float duration, Vec3 strength, int vibrato = 10, float randomness = 90,
                    bool snapping = false, bool fadeOut = true);
Tween ShakeRotation(Transform* t, float duration, float strength = 90, int vibrato = 10, float randomness = 90,
                    bool fadeOut = true);
Tween ShakeRotation(Transform* t, float duration, Vec3 strength, int vibrato = 10, float randomness = 90,
                    bool fadeOut = true);
Tween ShakeScale(Transform* t, float duration, float strength = 1, int vibrato = 10, float randomness = 90,
                 bool fadeOut = true);
Tween ShakeScale(Transform* t, float duration, Vec3 strength, int vibrato = 10, float randomness = 90,
                 bool fadeOut = true);

}  // namespace engine::tween
