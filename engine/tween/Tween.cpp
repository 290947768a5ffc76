/*
 * Implements the handle shared by tweens and sequences as a thin layer over the slots of the tween
 * core. Each query or setting looks its slot up again from index and generation, and a stale
 * handle finds none, so queries return an empty value and settings change nothing. Settings write
 * to the slot and return the handle for chaining; some are refused once the tween has started or
 * sits in a sequence. Control calls go straight to the functions of the same name in tween_detail.
 * The bodies are templates that are compiled here for the two handle types.
 */
#include "engine/tween/Tween.h"

#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenCore.h"

namespace engine {

using namespace tween_detail;

// The header only declares TweenRef, so the handle stores two bare numbers and the ref is put
// together here, where the type is complete.
template <class Self>
TweenRef TweenHandle<Self>::ref() const {
    return TweenRef{index_, generation_};
}

// ---- state ----

template <class Self>
bool TweenHandle<Self>::IsActive() const {
    return Find(ref()) != nullptr;
}
template <class Self>
bool TweenHandle<Self>::IsPlaying() const {
    const Slot* s = Find(ref());
    return s && (s->flags & kPlaying);
}
// With auto-kill on, a finished tween loses its slot and this reads false again. Code that polls
// for the end should use WaitForCompletion, which accepts both outcomes.
template <class Self>
bool TweenHandle<Self>::IsComplete() const {
    const Slot* s = Find(ref());
    return s && (s->flags & kComplete);
}
template <class Self>
bool TweenHandle<Self>::IsSequence() const {
    const Slot* s = Find(ref());
    return s && s->kind == Kind::Sequence;
}
template <class Self>
bool TweenHandle<Self>::IsInSequence() const {
    const Slot* s = Find(ref());
    return s && (s->flags & kSequenced);
}
template <class Self>
float TweenHandle<Self>::Duration(bool includeLoops) const {
    const Slot* s = Find(ref());
    // While the speed-based flag is set, the stored number is a speed and not seconds, so 0 is
    // returned instead.
    if (!s || (s->flags & kSpeedBased)) return 0;
    if (!includeLoops) return s->duration;
    // Endless loops are stored as -1, which would otherwise multiply into a negative length; 2
    // seconds with 3 loops gives 6.
    return s->loops < 0 ? std::numeric_limits<float>::infinity() : s->duration * static_cast<float>(s->loops);
}
template <class Self>
float TweenHandle<Self>::Elapsed(bool includeLoops) const {
    const Slot* s = Find(ref());
    if (!s) return 0;
    // A zero duration has to leave here, since fmod by zero would give NaN.
    if (includeLoops || s->duration <= 0) return static_cast<float>(s->elapsed);
    // At the very end the remainder would wrap to 0. With a duration of 2 and 3 loops, 5 seconds
    // played reads 1, but 6 reads 2, the end of the last loop.
    if (s->loops >= 0 && s->elapsed >= static_cast<double>(s->duration) * s->loops) return s->duration;
    return static_cast<float>(std::fmod(s->elapsed, static_cast<double>(s->duration)));
}
template <class Self>
int TweenHandle<Self>::Loops() const {
    const Slot* s = Find(ref());
    return s ? s->loops : 0;
}
template <class Self>
int TweenHandle<Self>::CompletedLoops() const {
    const Slot* s = Find(ref());
    if (!s) return 0;
    // Tested before dividing, so that a completed tween of zero duration still reports all its
    // loops. Otherwise the quotient is cut down: 5 seconds played at 2 per loop gives 2.
    if (s->flags & kComplete) return s->loops;
    return s->duration > 0 ? static_cast<int>(s->elapsed / s->duration) : 0;
}
template <class Self>
float TweenHandle<Self>::Delay() const {
    const Slot* s = Find(ref());
    return s ? s->cold->delay : 0;
}
template <class Self>
float TweenHandle<Self>::TimeScale() const {
    const Slot* s = Find(ref());
    return s ? s->timeScale : 0;
}
template <class Self>
Ease TweenHandle<Self>::GetEase() const {
    const Slot* s = Find(ref());
    return s ? s->ease : Ease::Unset;
}
template <class Self>
const void* TweenHandle<Self>::Target() const {
    const Slot* s = Find(ref());
    return s ? s->cold->target : nullptr;
}

// ---- settings ----

template <class Self>
Self TweenHandle<Self>::SetEase(Ease ease) const {
    // NaN stands for a parameter that was not given, as 0 would be a real value. Both parameters
    // are written every time, so a later plain SetEase also clears those of an earlier call.
    return SetEase(ease, NAN, NAN);
}
template <class Self>
Self TweenHandle<Self>::SetEase(Ease ease, float a) const {
    return SetEase(ease, a, NAN);
}
template <class Self>
Self TweenHandle<Self>::SetEase(Ease ease, float a, float b) const {
    if (Slot* s = Find(ref())) {
        // Unset and out-of-range values are replaced by the default as it is now; changing the
        // default later does not reach this tween.
        s->ease = (ease == Ease::Unset || ease >= Ease::Count) ? DefaultEaseSetting() : ease;
        s->easeA = a;
        s->easeB = b;
    }
    return self();
}
template <class Self>
Self TweenHandle<Self>::SetLoops(int loops, LoopType type) const {
    if (Slot* s = Find(ref())) {
        if (s->flags & kSequenced) {
            Log::Warning("tween", "SetLoops ignored on a tween already inside a sequence");
        } else {
            // Any negative count becomes -1 and 0 becomes 1, so the stored value is either -1 or
            // at least 1: -5 gives -1, 0 gives 1, 3 stays 3.
            s->loops = loops < 0 ? -1 : loops == 0 ? 1 : loops;
            s->loopType = type;
        }
    }
    return self();
}
template <class Self>
Self TweenHandle<Self>::SetDelay(float seconds) const {
    Slot* s = Find(ref());
    // Once the tween has started or belongs to a sequence the call is dropped without a warning,
    // unlike SetLoops.
    if (s && !(s->flags & (kSequenced | kStarted))) {
        s->cold->delay = seconds > 0 ? seconds : 0;
        // The wait begins again from zero, and the done flag is cleared below when there is a
        // delay to wait for; otherwise a new delay would count as already served.
        s->cold->elapsedDelay = 0;
        if (s->cold->delay > 0) s->flags &= ~kDelayDone;
    }
    return self();
}
template <class Self>
Self TweenHandle<Self>::SetRelative(bool relative) const {
    if (Slot* s = Find(ref())) {
        if (relative)
            s->flags |= kRelative;
        else
            s->flags &= ~kRelative;
    }
    return self();
}
template <class Self>
Self TweenHandle<Self>::SetSpeedBased(bool speedBased) const {
    Slot* s = Find(ref());
    // Only tweeners qualify, because the flag changes how the duration number is read. It must be
    // set before the start, when the speed is turned into seconds.
    if (s && s->kind == Kind::Tweener && !(s->flags & (kStarted | kSequenced))) {
        if (speedBased)
            s->flags |= kSpeedBased;
        else
            s->flags &= ~kSpeedBased;
    }
    return self();
}
template <class Self>
Self TweenHandle<Self>::SetTimeMode(TimeMode mode) const {
    if (Slot* s = Find(ref())) s->timeMode = mode;
    return self();
}
template <class Self>
Self TweenHandle<Self>::SetTimeScale(float scale) const {
    // Negative values and NaN fail the comparison and become 0, so a tween can be stopped this way
    // but not run backwards.
    if (Slot* s = Find(ref())) s->timeScale = scale > 0 ? scale : 0;
    return self();
}
template <class Self>
Self TweenHandle<Self>::SetAutoKill(bool autoKill) const {
    if (Slot* s = Find(ref())) {
        if (s->flags & kSequenced) return self();
        if (autoKill)
            s->flags |= kAutoKill;
        else
            s->flags &= ~kAutoKill;
    }
    return self();
}
template <class Self>
Self TweenHandle<Self>::SetSnapping(bool snapping) const {
    if (Slot* s = Find(ref())) {
        if (snapping)
            s->flags |= kSnapping;
        else
            s->flags &= ~kSnapping;
    }
    return self();
}
template <class Self>
Self TweenHandle<Self>::SetId(TweenId id) const {
    if (Slot* s = Find(ref())) {
        s->cold->id = id.value;
        // A separate flag records that an id was set, so no id value has to be reserved to mean
        // none.
        s->cold->hasId = true;
    }
    return self();
}
template <class Self>
Self TweenHandle<Self>::SetTarget(const Object* target) const {
    // The object is passed twice, as the key that lookups compare and as the object whose
    // destruction ends the tween.
    tween_detail::SetTarget(ref(), target, target);
    return self();
}
// With no object to watch, the pointer serves only as a lookup key. A class that is merely
// forward-declared also lands here, as the compiler cannot yet see that it derives from Object.
template <class Self>
Self TweenHandle<Self>::SetTarget(const void* target) const {
    tween_detail::SetTarget(ref(), target, nullptr);
    return self();
}
template <class Self>
Self TweenHandle<Self>::SetLink(const Object* object) const {
    tween_detail::SetLink(ref(), object);
    return self();
}

// ---- from values ----

template <class Self>
Self TweenHandle<Self>::From() const {
    return From(true);
}
template <class Self>
Self TweenHandle<Self>::From(bool setImmediately) const {
    Slot* s = Find(ref());
    if (!s) return self();
    // The order matters: the plugin is asked only when there is one and the tween has not started,
    // and its refusal ends in the same warning. A stale handle has already returned silently.
    if (!s->plugin() || (s->flags & kStarted) || !s->plugin()->SetFromEnd(*s, setImmediately))
        Log::Warning("tween", "From ignored: the tween has started or takes no from value");
    return self();
}
// Common path of the typed From overloads. The value pointer refers to the caller's own parameter,
// which is gone after the call, so a plugin must not keep it.
template <class Self>
Self TweenHandle<Self>::FromValue(int type, const void* value, bool setImmediately, bool relative) const {
    Slot* s = Find(ref());
    if (!s) return self();
    if (!s->plugin() || (s->flags & kStarted) ||
        !s->plugin()->SetFrom(*s, static_cast<ValueType>(type), value, setImmediately, relative))
        Log::Warning("tween", "From ignored: the tween has started or its value is of another type");
    return self();
}
template <class Self>
Self TweenHandle<Self>::From(float v, bool now, bool rel) const {
    // The tag is all that tells the plugin what the untyped pointer refers to, so in each overload
    // it has to match the parameter's type exactly.
    return FromValue(static_cast<int>(ValueType::Float), &v, now, rel);
}
template <class Self>
Self TweenHandle<Self>::From(Vec2 v, bool now, bool rel) const {
    return FromValue(static_cast<int>(ValueType::Vec2), &v, now, rel);
}
template <class Self>
Self TweenHandle<Self>::From(Vec3 v, bool now, bool rel) const {
    return FromValue(static_cast<int>(ValueType::Vec3), &v, now, rel);
}
template <class Self>
Self TweenHandle<Self>::From(Vec4 v, bool now, bool rel) const {
    return FromValue(static_cast<int>(ValueType::Vec4), &v, now, rel);
}
template <class Self>
Self TweenHandle<Self>::From(Color v, bool now, bool rel) const {
    return FromValue(static_cast<int>(ValueType::Color), &v, now, rel);
}
template <class Self>
Self TweenHandle<Self>::From(Quat v, bool now, bool rel) const {
    return FromValue(static_cast<int>(ValueType::Quat), &v, now, rel);
}

// ---- callbacks ----

namespace {
// Keeps the bit in callbacks in step with the stored function, so that the bit alone tells whether
// there is one. An empty function clears the bit, which is how a callback is removed.
void SetCallback(TweenRef r, TweenCallback SlotCold::*field, std::uint8_t bit, TweenCallback fn) {
    Slot* s = Find(r);
    if (!s) return;
    if (fn)
        s->callbacks |= bit;
    else
        s->callbacks &= static_cast<std::uint8_t>(~bit);
    // Moved only after the test above, since a moved-from function can no longer be relied on to
    // show whether it held anything.
    s->cold->*field = std::move(fn);
}
}  // namespace

template <class Self>
Self TweenHandle<Self>::OnStart(TweenCallback fn) const {
    SetCallback(ref(), &SlotCold::onStart, kOnStart, std::move(fn));
    return self();
}
template <class Self>
Self TweenHandle<Self>::OnUpdate(TweenCallback fn) const {
    SetCallback(ref(), &SlotCold::onUpdate, kOnUpdate, std::move(fn));
    return self();
}
template <class Self>
Self TweenHandle<Self>::OnStepComplete(TweenCallback fn) const {
    SetCallback(ref(), &SlotCold::onStepComplete, kOnStepComplete, std::move(fn));
    return self();
}
template <class Self>
Self TweenHandle<Self>::OnComplete(TweenCallback fn) const {
    SetCallback(ref(), &SlotCold::onComplete, kOnComplete, std::move(fn));
    return self();
}
// Returns a copy, because OnComplete replaces what is stored: to add a step, fetch this first and
// call it from the new callback.
template <class Self>
TweenCallback TweenHandle<Self>::GetOnComplete() const {
    Slot* s = Find(ref());
    return s && (s->callbacks & kOnComplete) ? s->cold->onComplete : TweenCallback();
}
template <class Self>
Self TweenHandle<Self>::OnKill(TweenCallback fn) const {
    SetCallback(ref(), &SlotCold::onKill, kOnKill, std::move(fn));
    return self();
}

// ---- control ----

template <class Self>
void TweenHandle<Self>::Kill(bool complete) const {
    // The qualifier is required here and in the calls below: the plain name would find the member
    // function and hide the one in the namespace.
    tween_detail::Kill(ref(), complete);
}
template <class Self>
void TweenHandle<Self>::Complete() const {
    tween_detail::Complete(ref());
}
template <class Self>
void TweenHandle<Self>::Rewind(bool includeDelay) const {
    tween_detail::Rewind(ref(), includeDelay);
}
template <class Self>
void TweenHandle<Self>::Restart(bool includeDelay) const {
    tween_detail::Restart(ref(), includeDelay);
}
template <class Self>
void TweenHandle<Self>::Play() const {
    tween_detail::Play(ref());
}
template <class Self>
void TweenHandle<Self>::Pause() const {
    tween_detail::Pause(ref());
}
template <class Self>
void TweenHandle<Self>::Goto(float seconds, bool andPlay) const {
    tween_detail::Goto(ref(), seconds, andPlay);
}

template <class Self>
WaitUntil TweenHandle<Self>::WaitForCompletion() const {
    const TweenRef r = ref();
    // Captures the ref by value, so the wait outlives the handle it came from. A missing slot
    // counts as done, which covers auto-kill and stale handles, but a paused or endless tween
    // keeps the routine waiting.
    return WaitUntil{[r] {
        const Slot* s = Find(r);
        return !s || (s->flags & kComplete);
    }};
}
template <class Self>
WaitUntil TweenHandle<Self>::WaitForKill() const {
    const TweenRef r = ref();
    // With auto-kill off, completion does not end this wait; something has to kill the tween.
    return WaitUntil{[r] { return Find(r) == nullptr; }};
}

// The header declares these two instantiations extern, so other sources link against the code
// generated here. Another handle type would need its own line in both places, and its class must
// be complete at this point because settings return it by value.
template class TweenHandle<Tween>;
template class TweenHandle<Sequence>;

}  // namespace engine
