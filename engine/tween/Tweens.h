// Tweens: the engine's tweening library. Include this one header.
//
// A tween moves a value from its current state to an end value over a
// duration, shaped by an ease, on game or real time, advanced once per frame
// in the frame's tween phase (after routines, before LateUpdate).
//
//   using namespace engine;
//   // Shortcuts for transforms (TransformTweens.h); the transform is the target.
//   tween::LocalMove(t, {0, 100, 0}, 0.5f).SetRelative().SetEase(Ease::InOutSine);
//   tween::Scale(t, 1.05f, 0.4f).SetLoops(-1, LoopType::Yoyo).SetTimeMode(TimeMode::Real);
//   tween::LocalRotate(t, {0, 0, 360}, 0.5f, RotateMode::FastBeyond360).SetEase(Ease::Linear);
//   tween::Scale(t, 1.f, 0.25f).From(0.f).SetEase(Ease::OutBack).SetDelay(i * 0.05f);
//
//   // Anything with a getter and a setter; an owner object ties the tween to it.
//   tween::To(group, [group] { return group->alpha(); }, [group](float a) { group->SetAlpha(a); }, 1.f, 0.25f);
//   tween::Float(0, 1, 1.f, [this](float v) { SetFill(v); }).SetTarget(barRect);
//
//   // Sequences (Sequence.h), delayed calls, punches and shakes.
//   Sequence s = tween::NewSequence().Append(a).Join(b).AppendInterval(0.5f).AppendCallback(done);
//   tween::DelayedCall(0.8f, [this] { Setup(); }).SetTarget(this);
//   tween::PunchPosition(t, {10, 0, 0}, 0.075f, 10, 1);
//
//   // Control.
//   tween::Kill(t);                  // the tweens whose target is t, where they stand
//   tween::Kill(t, true);            // ... jumping to their ends first
//   if (!tween::IsTweening(t)) ...
//   co_await s.WaitForCompletion();  // in a routine
//
// Defaults (what the game's tweens were tuned against): the ease is out-quad
// (tween::SetDefaultEase changes it; Ease::Unset always means it) and
// sequences are linear; one loop; restart loops; game time; auto-kill on; no
// delay. A tween waits for the next frame's tween phase before it reads its
// start value, so settings chained at creation all apply.
//
// Safety: a tween never touches a destroyed object. Shortcuts bind the object
// they animate, SetTarget(object) and SetLink(object) add more; when any of
// them is destroyed the tween is killed silently (no OnKill) before it would
// touch it again.
//
// Later modules add shortcuts for their own types as free functions in
// namespace engine::tween, built on To(owner, getter, setter, ...), ToAlpha,
// BlendBy, Punch, Shake and TypeText (TextTyping.h).
//
// [SECTION] Creating tweens
// [SECTION] All tweens
#pragma once
#include <functional>

#include "engine/core/Math.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TextTyping.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenTypes.h"

namespace engine {
class Object;
}

namespace engine::tween {

// ---------------------------------------------------------------------------
// [SECTION] Creating tweens
// ---------------------------------------------------------------------------

// A value read with `get` when the tween starts and written with `set` at
// every step, to `end` over `duration` seconds. With an owner, the owner is
// the target, and its destruction kills the tween before it writes again.
Tween To(Getter<float> get, Setter<float> set, float end, float duration);
Tween To(Getter<Vec2> get, Setter<Vec2> set, Vec2 end, float duration);
Tween To(Getter<Vec3> get, Setter<Vec3> set, Vec3 end, float duration);
Tween To(Getter<Vec4> get, Setter<Vec4> set, Vec4 end, float duration);
Tween To(Getter<Color> get, Setter<Color> set, Color end, float duration);
// Quaternions take the shortest way.
Tween To(Getter<Quat> get, Setter<Quat> set, Quat end, float duration);
Tween To(const Object* owner, Getter<float> get, Setter<float> set, float end, float duration);
Tween To(const Object* owner, Getter<Vec2> get, Setter<Vec2> set, Vec2 end, float duration);
Tween To(const Object* owner, Getter<Vec3> get, Setter<Vec3> set, Vec3 end, float duration);
Tween To(const Object* owner, Getter<Vec4> get, Setter<Vec4> set, Vec4 end, float duration);
Tween To(const Object* owner, Getter<Color> get, Setter<Color> set, Color end, float duration);
Tween To(const Object* owner, Getter<Quat> get, Setter<Quat> set, Quat end, float duration);

// A rotation read and written as a quaternion, tweened to Euler angles.
Tween ToEuler(const Object* owner, Getter<Quat> get, Setter<Quat> set, Vec3 endEuler, float duration,
              RotateMode mode = RotateMode::Fast);
// Only the alpha of a colour (the other channels are read at every step).
Tween ToAlpha(const Object* owner, Getter<Color> get, Setter<Color> set, float alpha, float duration);
// Blendable: adds `by` to the value bit by bit, so that blendable tweens of
// one property add up instead of fighting.
Tween BlendBy(const Object* owner, Getter<float> get, Setter<float> set, float by, float duration);
Tween BlendBy(const Object* owner, Getter<Vec2> get, Setter<Vec2> set, Vec2 by, float duration);
Tween BlendBy(const Object* owner, Getter<Vec3> get, Setter<Vec3> set, Vec3 by, float duration);
Tween BlendBy(const Object* owner, Getter<Color> get, Setter<Color> set, Color by, float duration);

// A plain float from `from` to `to`, handed to `onUpdate` at every step.
Tween Float(float from, float to, float duration, std::function<void(float)> onUpdate);

// A punch: the value kicks towards `direction` and springs back, `vibrato`
// swings per second, each back-swing `elasticity` (0 to 1) as far as the kick;
// it ends where it started.
Tween Punch(const Object* owner, Getter<Vec3> get, Setter<Vec3> set, Vec3 direction, float duration, int vibrato = 10,
            float elasticity = 1);
// A shake: `vibrato` random jolts per second up to `strength` on each axis,
// each turning up to `randomness` degrees away from the opposite of the last
// (0: straight back and forth), shrinking with fadeOut; planar keeps z still.
// It ends where it started. Uses the engine's random generator.
Tween Shake(const Object* owner, Getter<Vec3> get, Setter<Vec3> set, float duration, Vec3 strength, int vibrato = 10,
            float randomness = 90, bool fadeOut = true, bool planar = false);

// Calls `fn` after `delay` seconds; real time by default, so it runs while
// the game is paused (a panel's delayed step must not wait for the unpause).
// It is a sequence (loops repeat the call). Give it a target to kill it with
// an object.
Tween DelayedCall(float delay, TweenCallback fn, TimeMode mode = TimeMode::Real);

// An empty sequence to build (Sequence.h).
Sequence NewSequence();

// ---------------------------------------------------------------------------
// [SECTION] All tweens
// ---------------------------------------------------------------------------
// These act on tweens the frame drives (not on the tweens inside sequences)
// and return how many they found. Tweens started by the callbacks they raise
// are not part of the same call.

int Kill(const Object* target, bool complete = false);
int Kill(const void* target, bool complete = false);
int KillById(TweenId id, bool complete = false);
int KillAll(bool complete = false);
int Complete(const Object* target);
int Complete(const void* target);
int CompleteById(TweenId id);
int CompleteAll();
// A live tween with this target that has not finished (paused ones too,
// unless onlyPlaying).
bool IsTweening(const Object* target, bool onlyPlaying = false);
bool IsTweening(const void* target, bool onlyPlaying = false);
bool IsTweeningId(TweenId id, bool onlyPlaying = false);
// Tweens, sequences and delayed calls alive (those inside sequences included).
int ActiveCount();

// Room kept for this many tweens and sequences; more grow the pool (logged
// once), never fail.
void SetCapacity(int tweens, int sequences);
int Capacity();

void SetDefaultEase(Ease ease);
Ease DefaultEase();
// A speed factor for every tween, on top of each one's own.
void SetTimeScale(float scale);
float TimeScale();

// Advances every tween: the frame's tween phase calls it with the frame's
// game and real deltas. Tests and benchmarks may call it directly.
void Update(float gameDelta, float realDelta);

}  // namespace engine::tween
