/*
 * Builds tweens and sequences and forwards the group controls to the shared pool. Each value
 * creator picks a plugin and goes through Make or MakeWith, which take a slot, keep the duration
 * at zero or more, bind the owner and return a handle. Punch and Shake first work out a list of
 * timed points and then take the same route. The controls at the end pass a target, an id or
 * neither to the matching functions, where passing neither selects everything.
 */
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenPlugins.h"

namespace engine::tween {

using namespace tween_detail;

namespace {

Tween Handle(TweenRef r) { return Tween(r.index, r.generation); }

// For types that ValuePlugin can handle. A null owner makes a tween without a target; a negative
// duration counts as 0.
template <class T>
Tween Make(const Object* owner, Getter<T> get, Setter<T> set, const T& end, float duration) {
    const TweenRef r = NewTweener<ValuePlugin<T>>(std::move(get), std::move(set), end);
    At(r.index).duration = std::max(0.f, duration);
    Bind(r, owner);
    return Handle(r);
}

// As Make, but for a named plugin: the arguments after the duration go to NewTweener unchanged, so
// their order has to suit P.
template <class P, class... Args>
Tween MakeWith(const Object* owner, float duration, Args&&... args) {
    const TweenRef r = NewTweener<P>(std::forward<Args>(args)...);
    At(r.index).duration = std::max(0.f, duration);
    Bind(r, owner);
    return Handle(r);
}

// Shortens v to length max and keeps its direction: (10, 0, 0) with max 4 gives (4, 0, 0). The len
// > 0 test prevents a division by zero if v is zero and max is negative.
Vec3 ClampMagnitude(const Vec3& v, float max) {
    const float len = glm::length(v);
    return len > max && len > 0 ? v / len * max : v;
}

// Swing count of a punch or a shake: vibrato per second, at least two.
int Swings(int vibrato, float duration) {
    // The product is cut, not rounded: 10 per second over 0.5 s gives 5, while over 0.075 s it
    // gives 0, which is raised to 2. Two is the least that leaves one real swing before the
    // closing zero point.
    return std::max(2, static_cast<int>(static_cast<float>(vibrato) * duration));
}

// Fractions of the duration at which each swing ends; with `growing`, every
// swing lasts longer than the one before (the motion slows as it dies down).
void SwingTimes(std::vector<Vec4>& points, bool growing) {
    // The times go into w and leave xyz alone. Four growing points weigh 1, 2, 3 and 4 of 10, so
    // they end at 0.1, 0.3, 0.6 and 1.
    const int n = static_cast<int>(points.size());
    float sum = 0;
    for (int i = 0; i < n; ++i) sum += growing ? static_cast<float>(i + 1) : 1.f;
    float at = 0;
    for (int i = 0; i < n; ++i) {
        at += (growing ? static_cast<float>(i + 1) : 1.f) / sum;
        // The last time is set to exactly 1, because the summed fractions may miss it through
        // rounding.
        points[i].w = i == n - 1 ? 1.f : at;
    }
}

}  // namespace

// ---- creating ----

Tween To(Getter<float> g, Setter<float> s, float end, float d) {
    return Make<float>(nullptr, std::move(g), std::move(s), end, d);
}
Tween To(Getter<Vec2> g, Setter<Vec2> s, Vec2 end, float d) {
    return Make<Vec2>(nullptr, std::move(g), std::move(s), end, d);
}
Tween To(Getter<Vec3> g, Setter<Vec3> s, Vec3 end, float d) {
    return Make<Vec3>(nullptr, std::move(g), std::move(s), end, d);
}
Tween To(Getter<Vec4> g, Setter<Vec4> s, Vec4 end, float d) {
    return Make<Vec4>(nullptr, std::move(g), std::move(s), end, d);
}
Tween To(Getter<Color> g, Setter<Color> s, Color end, float d) {
    return Make<Color>(nullptr, std::move(g), std::move(s), end, d);
}
// Goes through the owner overload with no owner, so that both quaternion versions use QuatPlugin
// instead of ValuePlugin.
Tween To(Getter<Quat> g, Setter<Quat> s, Quat end, float d) { return To(nullptr, std::move(g), std::move(s), end, d); }

Tween To(const Object* o, Getter<float> g, Setter<float> s, float end, float d) {
    return Make<float>(o, std::move(g), std::move(s), end, d);
}
Tween To(const Object* o, Getter<Vec2> g, Setter<Vec2> s, Vec2 end, float d) {
    return Make<Vec2>(o, std::move(g), std::move(s), end, d);
}
Tween To(const Object* o, Getter<Vec3> g, Setter<Vec3> s, Vec3 end, float d) {
    return Make<Vec3>(o, std::move(g), std::move(s), end, d);
}
Tween To(const Object* o, Getter<Vec4> g, Setter<Vec4> s, Vec4 end, float d) {
    return Make<Vec4>(o, std::move(g), std::move(s), end, d);
}
Tween To(const Object* o, Getter<Color> g, Setter<Color> s, Color end, float d) {
    return Make<Color>(o, std::move(g), std::move(s), end, d);
}
Tween To(const Object* o, Getter<Quat> g, Setter<Quat> s, Quat end, float d) {
    return MakeWith<QuatPlugin>(o, d, std::move(g), std::move(s), end);
}

Tween ToEuler(const Object* o, Getter<Quat> g, Setter<Quat> s, Vec3 endEuler, float d, RotateMode mode) {
    return MakeWith<RotatePlugin>(o, d, std::move(g), std::move(s), endEuler, mode);
}

// The end value is a single float, though the getter and setter still deal in whole colours.
Tween ToAlpha(const Object* o, Getter<Color> g, Setter<Color> s, float alpha, float d) {
    return MakeWith<AlphaPlugin>(o, d, std::move(g), std::move(s), alpha);
}

// `by` is an amount to add, not an end value, which is why these use BlendPlugin.
Tween BlendBy(const Object* o, Getter<float> g, Setter<float> s, float by, float d) {
    return MakeWith<BlendPlugin<float>>(o, d, std::move(g), std::move(s), by);
}
Tween BlendBy(const Object* o, Getter<Vec2> g, Setter<Vec2> s, Vec2 by, float d) {
    return MakeWith<BlendPlugin<Vec2>>(o, d, std::move(g), std::move(s), by);
}
Tween BlendBy(const Object* o, Getter<Vec3> g, Setter<Vec3> s, Vec3 by, float d) {
    return MakeWith<BlendPlugin<Vec3>>(o, d, std::move(g), std::move(s), by);
}
Tween BlendBy(const Object* o, Getter<Color> g, Setter<Color> s, Color by, float d) {
    return MakeWith<BlendPlugin<Color>>(o, d, std::move(g), std::move(s), by);
}

// There is no property to read, so the getter hands back the captured `from`. An empty onUpdate is
// replaced by a function that does nothing, since calling an empty std::function is an error.
Tween Float(float from, float to, float duration, std::function<void(float)> onUpdate) {
    if (!onUpdate) onUpdate = [](float) {};
    return Make<float>(
        nullptr, [from] { return from; }, std::move(onUpdate), to, duration);
}

// Even points lie along the direction, odd ones opposite and scaled by elasticity, while strength
// drops by an equal share each time. With direction (10, 0, 0), vibrato 10, 0.5 s and elasticity
// 0.5 there are 5 points, with x at 10, -4, 6, -2 and 0. The loop leaves the last point at zero,
// which brings the value back to its start.
Tween Punch(const Object* o, Getter<Vec3> g, Setter<Vec3> s, Vec3 direction, float duration, int vibrato,
            float elasticity) {
    elasticity = std::clamp(elasticity, 0.f, 1.f);
    float strength = glm::length(direction);
    const int n = Swings(vibrato, duration);
    const float decay = strength / static_cast<float>(n);
    std::vector<Vec4> points(static_cast<std::size_t>(n), Vec4(0));
    for (int i = 0; i < n - 1; ++i) {
        Vec3 p = direction;
        if (i > 0)
            p = (i % 2 != 0) ? -ClampMagnitude(direction, strength * elasticity) : ClampMagnitude(direction, strength);
        points[i] = Vec4(p, 0);
        strength -= decay;
    }
    // Must come before the points are moved into the plugin.
    SwingTimes(points, true);
    const Tween t = MakeWith<PathPlugin>(o, duration, std::move(g), std::move(s), std::move(points));
    At(t.index()).flags |= kRawTime;
    return t;
}

// Takes one random number for the first angle, one for each later jolt's turn and, unless planar,
// one more per jolt for the tilt. Changing the number or order of these draws shifts what later
// users of the generator receive.
Tween Shake(const Object* o, Getter<Vec3> g, Setter<Vec3> s, float duration, Vec3 strength, int vibrato,
            float randomness, bool fadeOut, bool planar) {
    const int n = Swings(vibrato, duration);
    std::vector<Vec4> points(static_cast<std::size_t>(n), Vec4(0));
    float angle = Random::Range(0.f, 360.f);
    for (int i = 0; i < n - 1; ++i) {
        // Half a turn plus a random deviation, in degrees. With randomness 0 the jolts alternate
        // along one line.
        if (i > 0) angle = angle - 180 + Random::Range(-randomness, randomness);
        Vec3 dir(std::cos(angle * math::kDeg2Rad), std::sin(angle * math::kDeg2Rad), 0);
        // Turning the direction about the up axis gives it a z part without changing its length.
        if (!planar) dir = math::AngleAxis(Random::Range(-randomness, randomness), math::Up()) * dir;
        // With n = 4 the jolts have factors 1, 0.75 and 0.5, and the untouched last point is zero.
        // Strength multiplies axis by axis, so a zero component keeps that axis still.
        const float fade = fadeOut ? 1 - static_cast<float>(i) / static_cast<float>(n) : 1.f;
        points[i] = Vec4(dir * strength * fade, 0);
    }
    SwingTimes(points, fadeOut);
    const Tween t = MakeWith<PathPlugin>(o, duration, std::move(g), std::move(s), std::move(points));
    At(t.index()).flags |= kRawTime;
    return t;
}

// The interval is appended before the callback, so the call falls at the end of the delay.
Tween DelayedCall(float delay, TweenCallback fn, TimeMode mode) {
    Sequence s = NewSequence();
    s.AppendInterval(delay).AppendCallback(std::move(fn)).SetTimeMode(mode);
    return s;
}

Sequence NewSequence() {
    const TweenRef r = NewSlot(Kind::Sequence);
    return Sequence(r.index, r.generation);
}

// ---- all tweens ----

int Kill(const Object* target, bool complete) { return target ? KillMatching(target, nullptr, complete) : 0; }
// A null target has to stop here: KillMatching takes null as "no filter", so passing it on would
// act like KillAll. Complete and IsTweening guard against the same thing.
int Kill(const void* target, bool complete) { return target ? KillMatching(target, nullptr, complete) : 0; }
// The id is passed by pointer so that null can mean "any id"; 0 remains usable as an id.
int KillById(TweenId id, bool complete) { return KillMatching(nullptr, &id.value, complete); }
int KillAll(bool complete) { return KillMatching(nullptr, nullptr, complete); }
int Complete(const Object* target) { return target ? CompleteMatching(target, nullptr) : 0; }
int Complete(const void* target) { return target ? CompleteMatching(target, nullptr) : 0; }
int CompleteById(TweenId id) { return CompleteMatching(nullptr, &id.value); }
int CompleteAll() { return CompleteMatching(nullptr, nullptr); }
bool IsTweening(const Object* target, bool onlyPlaying) { return target && AnyMatching(target, nullptr, onlyPlaying); }
bool IsTweening(const void* target, bool onlyPlaying) { return target && AnyMatching(target, nullptr, onlyPlaying); }
bool IsTweeningId(TweenId id, bool onlyPlaying) { return AnyMatching(nullptr, &id.value, onlyPlaying); }
int ActiveCount() { return LiveCount(); }

// Both kinds share one pool, so the counts are added: (200, 50) asks for 250. A negative count
// adds nothing.
void SetCapacity(int tweens, int sequences) { tween_detail::SetCapacity(std::max(0, tweens) + std::max(0, sequences)); }
// The qualification selects the pool's function over the one of the same name here.
int Capacity() { return tween_detail::Capacity(); }

void SetDefaultEase(Ease ease) {
    // Unset stands for the default ease, so it can't itself be the default; it and out-of-range
    // values become OutQuad.
    DefaultEaseSetting() = (ease == Ease::Unset || ease >= Ease::Count) ? Ease::OutQuad : ease;
}
Ease DefaultEase() { return DefaultEaseSetting(); }
// A negative scale becomes 0, so time never runs backwards.
void SetTimeScale(float scale) { TimeScaleSetting() = std::max(0.f, scale); }
float TimeScale() { return TimeScaleSetting(); }

void Update(float gameDelta, float realDelta) { UpdateAll(gameDelta, realDelta); }

}  // namespace engine::tween
