// Tween: a handle to a running tween, sequence or delayed call.
//
// A handle is two numbers; copying it copies the handle, not the tween. It
// turns stale when the tween is killed (by a call, by auto-kill after the last
// loop, or with its target), and every call on a stale handle does nothing and
// reads as empty, so code may keep and use handles without checking them.
//
// Settings return the handle, so they chain:
//   tween::LocalMove(t, {0, 2, 0}, 0.5f).SetEase(Ease::OutBack).SetDelay(0.2f).OnComplete(done);
// Settings that shape the timing (delay, loops, speed-based, relative, from)
// belong to the moment the tween is built: before its first frame, and before
// it is put into a sequence.
#pragma once
#include <cstdint>

#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenTypes.h"

namespace engine {

class Object;
class Tween;
class Sequence;

namespace tween_detail {
struct TweenRef;
}

// What tweens and sequences share. `Self` is the handle type the settings return.
template <class Self>
class TweenHandle {
public:
    // ---- state ----
    // Not killed. A finished tween with auto-kill off stays active.
    bool IsActive() const;
    explicit operator bool() const { return IsActive(); }
    bool IsPlaying() const;
    bool IsComplete() const;
    bool IsSequence() const;
    // Part of a sequence: the sequence drives it, and control calls are ignored.
    bool IsInSequence() const;
    // One loop, or all loops (infinity for endless loops). Speed-based tweens
    // know their duration once started.
    float Duration(bool includeLoops = true) const;
    // Time played, delay excluded.
    float Elapsed(bool includeLoops = true) const;
    int Loops() const;
    int CompletedLoops() const;
    float Delay() const;
    float TimeScale() const;
    Ease GetEase() const;
    const void* Target() const;

    // ---- settings ----
    // Ease::Unset means the library's default ease. The parameters are those of
    // Ease.h (overshoot, amplitude, period in seconds, flash count and power).
    Self SetEase(Ease ease) const;
    Self SetEase(Ease ease, float overshootOrAmplitude) const;
    Self SetEase(Ease ease, float amplitude, float period) const;
    // Number of runs (1 is once); -1 repeats for ever. Inside a sequence,
    // endless loops count as one.
    Self SetLoops(int loops, LoopType type = LoopType::Restart) const;
    // Seconds before the first start; not part of the loops. Inside a
    // sequence it becomes a gap before the tween.
    Self SetDelay(float seconds) const;
    // The end value is an offset from the value read when the tween starts.
    Self SetRelative(bool relative = true) const;
    // The duration given is a speed in units per second (degrees for turns,
    // characters for typing); the duration follows from the distance when the
    // tween starts. A zero distance completes at once.
    Self SetSpeedBased(bool speedBased = true) const;
    Self SetTimeMode(TimeMode mode) const;
    // This tween's own speed factor (1 normal, 2 twice as fast, 0 stopped).
    Self SetTimeScale(float scale) const;
    // Kill the tween when its last loop ends (on by default). Off, it stays,
    // completed, and can be rewound or restarted.
    Self SetAutoKill(bool autoKill) const;
    // Round the values written to whole units.
    Self SetSnapping(bool snapping = true) const;
    Self SetId(TweenId id) const;
    // What tween::Kill(target) and tween::IsTweening(target) look for. Shortcut
    // tweens start with the object they animate. An object target also kills
    // the tween when it is destroyed.
    Self SetTarget(const Object* target) const;
    Self SetTarget(const void* target) const;
    // Kill the tween when this object is destroyed (besides its target).
    Self SetLink(const Object* object) const;

    // ---- from values ----
    // Start from the end value given and end at the current value.
    Self From() const;
    Self From(bool setImmediately) const;
    // Start from this value (an offset from the current one when relative),
    // applied at once or only when the tween starts after its delay. The type
    // must be the tween's (Euler angles or a quaternion for rotations, a
    // single number for every axis of a vector); a mismatch is logged and
    // ignored.
    Self From(float value, bool setImmediately = true, bool relative = false) const;
    Self From(int value, bool setImmediately = true, bool relative = false) const {
        return From(static_cast<float>(value), setImmediately, relative);
    }
    Self From(Vec2 value, bool setImmediately = true, bool relative = false) const;
    Self From(Vec3 value, bool setImmediately = true, bool relative = false) const;
    Self From(Vec4 value, bool setImmediately = true, bool relative = false) const;
    Self From(Color value, bool setImmediately = true, bool relative = false) const;
    Self From(Quat value, bool setImmediately = true, bool relative = false) const;

    // ---- callbacks (set while building; one of each kind) ----
    // Once, when it first plays after its delay.
    Self OnStart(TweenCallback fn) const;
    // After every step that moved it.
    Self OnUpdate(TweenCallback fn) const;
    // At the end of every loop.
    Self OnStepComplete(TweenCallback fn) const;
    // After the last loop; never for endless loops, never for a killed tween
    // (unless killed with completing).
    Self OnComplete(TweenCallback fn) const;
    // The completion callback set now (empty when none or when the handle is stale),
    // so that a caller can chain its own after it.
    TweenCallback GetOnComplete() const;
    // When it is killed, auto-kill included; not when its target is destroyed
    // (nothing of a dead object is touched).
    Self OnKill(TweenCallback fn) const;

    // ---- control ----
    // Kill now; with complete, jump to the end first (raising OnComplete).
    // Endless loops cannot complete and are just killed.
    void Kill(bool complete = false) const;
    // Jump to the end (raising OnComplete); killed after if auto-kill is on.
    void Complete() const;
    // Back to the start values, paused; the delay plays again with includeDelay.
    void Rewind(bool includeDelay = true) const;
    // Rewind and play.
    void Restart(bool includeDelay = true) const;
    void Play() const;
    void Pause() const;
    // To `seconds` of play (loops included), without callbacks.
    void Goto(float seconds, bool andPlay = false) const;

    // For routines: `co_await tween.WaitForCompletion();`
    // Done when the tween completes or is killed.
    WaitUntil WaitForCompletion() const;
    // Done when the tween is killed.
    WaitUntil WaitForKill() const;

    bool operator==(const TweenHandle& o) const { return index_ == o.index_ && generation_ == o.generation_; }
    std::uint32_t index() const { return index_; }
    std::uint32_t generation() const { return generation_; }

protected:
    TweenHandle() = default;
    TweenHandle(std::uint32_t index, std::uint32_t generation) : index_(index), generation_(generation) {}
    tween_detail::TweenRef ref() const;

    std::uint32_t index_ = 0;
    std::uint32_t generation_ = 0;  // 0: no tween

private:
    Self FromValue(int type, const void* value, bool setImmediately, bool relative) const;
    const Self& self() const { return static_cast<const Self&>(*this); }
};

class Tween : public TweenHandle<Tween> {
public:
    Tween() = default;
    Tween(std::uint32_t index, std::uint32_t generation) : TweenHandle(index, generation) {}
};

extern template class TweenHandle<Tween>;
extern template class TweenHandle<Sequence>;

}  // namespace engine
