// The typed halves of tweens (see TweenCore.h): plain values, quaternions,
// Euler rotations, blendable (additive) changes, alpha only, paths of offsets
// (punches and shakes) and shown-character counts (typing). Used by the
// creation functions of the tween library; modules that add shortcuts build
// on the public getter and setter tweens instead.
//
// [SECTION] Value arithmetic
// [SECTION] Values
// [SECTION] Rotations
// [SECTION] Blends
// [SECTION] Alpha
// [SECTION] Offset paths
// [SECTION] Typing
#pragma once
#include <algorithm>
#include <cmath>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/TweenCore.h"

namespace engine::tween_detail {

// ---------------------------------------------------------------------------
// [SECTION] Value arithmetic
// ---------------------------------------------------------------------------

template <class T>
struct Arith;

template <>
struct Arith<float> {
    static constexpr ValueType kType = ValueType::Float;
    static float Zero() { return 0; }
    static float Add(float a, float b) { return a + b; }
    static float Lerp(float a, float b, float x) { return a + (b - a) * x; }
    static float Length(float a, float b) { return std::fabs(b - a); }
    static float Snap(float v) { return std::round(v); }
};

template <class V, ValueType Type>
struct VecArith {
    static constexpr ValueType kType = Type;
    static V Zero() { return V(0); }
    static V Add(const V& a, const V& b) { return a + b; }
    static V Lerp(const V& a, const V& b, float x) { return a + (b - a) * x; }
    static float Length(const V& a, const V& b) { return glm::length(b - a); }
    static V Snap(const V& v) { return glm::round(v); }
};
template <>
struct Arith<Vec2> : VecArith<Vec2, ValueType::Vec2> {};
template <>
struct Arith<Vec3> : VecArith<Vec3, ValueType::Vec3> {};
template <>
struct Arith<Vec4> : VecArith<Vec4, ValueType::Vec4> {};

template <>
struct Arith<Color> {
    static constexpr ValueType kType = ValueType::Color;
    static Color Zero() { return {0, 0, 0, 0}; }
    static Color Add(const Color& a, const Color& b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
    static Color Lerp(const Color& a, const Color& b, float x) { return Color::LerpUnclamped(a, b, x); }
    static float Length(const Color& a, const Color& b) {
        const float r = b.r - a.r, g = b.g - a.g, bl = b.b - a.b, al = b.a - a.a;
        return std::sqrt(r * r + g * g + bl * bl + al * al);
    }
    static Color Snap(const Color& c) { return c; }
};

// Slerp that keeps going past 0 and 1 (for back and elastic eases).
inline Quat SlerpUnclamped(const Quat& a, Quat b, float t) {
    float cosTheta = glm::dot(a, b);
    if (cosTheta < 0) {
        b = -b;
        cosTheta = -cosTheta;
    }
    if (cosTheta > 0.9995f) return glm::normalize(a + (b - a) * t);
    const float theta = std::acos(std::min(cosTheta, 1.f));
    return (a * std::sin((1 - t) * theta) + b * std::sin(t * theta)) / std::sin(theta);
}

// The rotation q applied n times.
inline Quat QuatPower(const Quat& q, int n) {
    if (n == 0) return Quat(1, 0, 0, 0);
    const float angle = glm::angle(q);
    if (angle < 1e-6f) return Quat(1, 0, 0, 0);
    return glm::angleAxis(angle * static_cast<float>(n), glm::axis(q));
}

inline float AngleDegrees(const Quat& a, const Quat& b) { return math::Angle(a, b); }

// Start and end of a tween, resolved from the current value and the from and
// relative settings, as every value-like plugin does it.
template <class T>
struct Ends {
    enum class From : std::uint8_t { None, Value, End };
    T end{}, start{}, from{}, base{};
    From fromMode = From::None;
    bool fromRelative = false;
    bool startFixed = false;  // the start is known (a from value already applied)
    bool endFixed = false;    // the end no longer depends on the start
    bool haveBase = false;    // `base` is the value read when a from value was applied

    template <class AddFn>
    void Resolve(const T& current, bool relative, AddFn add) {
        const T cur = haveBase ? base : current;
        if (!startFixed) {
            switch (fromMode) {
                case From::None: start = cur; break;
                case From::Value: start = fromRelative ? add(cur, from) : from; break;
                case From::End:
                    start = relative ? add(cur, end) : end;
                    end = cur;
                    endFixed = true;
                    break;
            }
        }
        if (!endFixed && relative) end = add(cur, end);
        endFixed = true;
        startFixed = true;
    }
    // Applied at once: the start is fixed now and returned for the setter.
    template <class AddFn>
    T FixFromNow(const T& current, bool relative, AddFn add) {
        haveBase = true;
        base = current;
        if (fromMode == From::End) {
            start = relative ? add(current, end) : end;
            end = current;
            endFixed = true;
        } else {
            start = fromRelative ? add(current, from) : from;
        }
        startFixed = true;
        return start;
    }
};

// ---------------------------------------------------------------------------
// [SECTION] Values
// ---------------------------------------------------------------------------

template <class T>
class ValuePlugin final : public TweenPlugin {
public:
    using A = Arith<T>;
    static constexpr std::uint8_t kFastKind = std::is_same_v<T, float> ? 1 : 0;
    ValuePlugin(Getter<T> get, Setter<T> set, const T& end) : set_(std::move(set)), get_(std::move(get)) {
        ends_.end = end;
    }

    void Startup(const Slot& s) override {
        ends_.Resolve(ends_.haveBase ? ends_.base : get_(), s.flags & kRelative, A::Add);
    }
    float Distance() const override { return A::Length(ends_.start, ends_.end); }
    float PreviewDistance(const Slot& s) override {
        Ends<T> copy = ends_;
        copy.Resolve(copy.haveBase ? copy.base : get_(), s.flags & kRelative, A::Add);
        return A::Length(copy.start, copy.end);
    }
    void Apply(const Slot& s, float x, int increments) override {
        T v = A::Lerp(ends_.start, ends_.end, x + static_cast<float>(increments));
        if (s.flags & kSnapping) v = A::Snap(v);
        set_(v);
    }
    bool SetFrom(const Slot& s, ValueType type, const void* value, bool setNow, bool relative) override {
        if constexpr (std::is_same_v<T, Vec2> || std::is_same_v<T, Vec3> || std::is_same_v<T, Vec4>) {
            // A single number stands for the same value on every axis (a uniform scale).
            if (type == ValueType::Float) {
                const T uniform(*static_cast<const float*>(value));
                return SetFrom(s, A::kType, &uniform, setNow, relative);
            }
        }
        if (type != A::kType) return false;
        ends_.fromMode = Ends<T>::From::Value;
        ends_.from = *static_cast<const T*>(value);
        ends_.fromRelative = relative;
        if (setNow) set_(ends_.FixFromNow(get_(), s.flags & kRelative, A::Add));
        return true;
    }
    bool SetFromEnd(const Slot& s, bool setNow) override {
        ends_.fromMode = Ends<T>::From::End;
        if (setNow) set_(ends_.FixFromNow(get_(), s.flags & kRelative, A::Add));
        return true;
    }

private:
    Setter<T> set_;
    Ends<T> ends_;
    Getter<T> get_;
};

// A quaternion tween: the shortest way from the start to the end orientation.
class QuatPlugin final : public TweenPlugin {
public:
    QuatPlugin(Getter<Quat> get, Setter<Quat> set, const Quat& end) : set_(std::move(set)), get_(std::move(get)) {
        ends_.end = end;
    }
    // Relative: the end turns on from the start, in the object's own frame.
    static Quat Add(const Quat& a, const Quat& b) { return a * b; }

    void Startup(const Slot& s) override {
        ends_.Resolve(ends_.haveBase ? ends_.base : get_(), s.flags & kRelative, Add);
    }
    float Distance() const override { return AngleDegrees(ends_.start, ends_.end); }
    float PreviewDistance(const Slot& s) override {
        Ends<Quat> copy = ends_;
        copy.Resolve(copy.haveBase ? copy.base : get_(), s.flags & kRelative, Add);
        return AngleDegrees(copy.start, copy.end);
    }
    void Apply(const Slot&, float x, int increments) override {
        Quat q = SlerpUnclamped(ends_.start, ends_.end, x);
        if (increments != 0) q = QuatPower(ends_.end * glm::inverse(ends_.start), increments) * q;
        set_(glm::normalize(q));
    }
    bool SetFrom(const Slot& s, ValueType type, const void* value, bool setNow, bool relative) override {
        if (type == ValueType::Quat)
            ends_.from = *static_cast<const Quat*>(value);
        else if (type == ValueType::Vec3)
            ends_.from = math::Euler(*static_cast<const Vec3*>(value));
        else
            return false;
        ends_.fromMode = Ends<Quat>::From::Value;
        ends_.fromRelative = relative;
        if (setNow) set_(ends_.FixFromNow(get_(), s.flags & kRelative, Add));
        return true;
    }
    bool SetFromEnd(const Slot& s, bool setNow) override {
        ends_.fromMode = Ends<Quat>::From::End;
        if (setNow) set_(ends_.FixFromNow(get_(), s.flags & kRelative, Add));
        return true;
    }

private:
    Setter<Quat> set_;
    Ends<Quat> ends_;
    Getter<Quat> get_;
};

// ---------------------------------------------------------------------------
// [SECTION] Rotations
// ---------------------------------------------------------------------------

// A rotation given in Euler degrees. Fast mode (not relative) turns the
// shortest way, as a quaternion; FastBeyond360 and relative turns move the
// Euler angles themselves, so 0 to 720 is two whole turns.
class RotatePlugin final : public TweenPlugin {
public:
    RotatePlugin(Getter<Quat> get, Setter<Quat> set, const Vec3& endEuler, RotateMode mode)
        : set_(std::move(set)), get_(std::move(get)), mode_(mode) {
        ends_.end = endEuler;
    }

    void Startup(const Slot& s) override {
        const bool relative = s.flags & kRelative;
        const Quat current = get_();
        slerp_ = mode_ == RotateMode::Fast && !relative;
        ends_.Resolve(ends_.haveBase ? ends_.base : math::EulerAngles(current), relative, Add);
        if (slerp_) {
            // Straight from the quaternion when no from value was given: no Euler round trip.
            qStart_ = ends_.fromMode == Ends<Vec3>::From::None ? current : math::Euler(ends_.start);
            qEnd_ = math::Euler(ends_.end);
        }
    }
    float Distance() const override {
        return slerp_ ? AngleDegrees(qStart_, qEnd_) : glm::length(ends_.end - ends_.start);
    }
    float PreviewDistance(const Slot& s) override {
        const bool relative = s.flags & kRelative;
        Ends<Vec3> copy = ends_;
        const Quat current = get_();
        copy.Resolve(copy.haveBase ? copy.base : math::EulerAngles(current), relative, Add);
        if (mode_ == RotateMode::Fast && !relative) return AngleDegrees(math::Euler(copy.start), math::Euler(copy.end));
        return glm::length(copy.end - copy.start);
    }
    void Apply(const Slot&, float x, int increments) override {
        if (slerp_) {
            Quat q = SlerpUnclamped(qStart_, qEnd_, x);
            if (increments != 0) q = QuatPower(qEnd_ * glm::inverse(qStart_), increments) * q;
            set_(glm::normalize(q));
        } else {
            set_(math::Euler(ends_.start + (ends_.end - ends_.start) * (x + static_cast<float>(increments))));
        }
    }
    bool SetFrom(const Slot& s, ValueType type, const void* value, bool setNow, bool relative) override {
        if (type == ValueType::Vec3)
            ends_.from = *static_cast<const Vec3*>(value);
        else if (type == ValueType::Quat)
            ends_.from = math::EulerAngles(*static_cast<const Quat*>(value));
        else
            return false;
        ends_.fromMode = Ends<Vec3>::From::Value;
        ends_.fromRelative = relative;
        if (setNow) set_(math::Euler(ends_.FixFromNow(math::EulerAngles(get_()), s.flags & kRelative, Add)));
        return true;
    }
    bool SetFromEnd(const Slot& s, bool setNow) override {
        ends_.fromMode = Ends<Vec3>::From::End;
        if (setNow) set_(math::Euler(ends_.FixFromNow(math::EulerAngles(get_()), s.flags & kRelative, Add)));
        return true;
    }

private:
    static Vec3 Add(const Vec3& a, const Vec3& b) { return a + b; }
    Setter<Quat> set_;
    Ends<Vec3> ends_;
    Quat qStart_{1, 0, 0, 0}, qEnd_{1, 0, 0, 0};
    Getter<Quat> get_;
    RotateMode mode_;
    bool slerp_ = false;
};

// ---------------------------------------------------------------------------
// [SECTION] Blends
// ---------------------------------------------------------------------------

// Adds its change bit by bit to whatever the value is at each step, so that
// several blendable tweens of one property add up.
template <class T>
class BlendPlugin final : public TweenPlugin {
public:
    using A = Arith<T>;
    BlendPlugin(Getter<T> get, Setter<T> set, const T& by) : set_(std::move(set)), get_(std::move(get)), by_(by) {}

    void Startup(const Slot&) override { applied_ = A::Zero(); }
    float Distance() const override { return A::Length(A::Zero(), by_); }
    float PreviewDistance(const Slot&) override { return Distance(); }
    void Apply(const Slot&, float x, int increments) override {
        const T now = A::Lerp(A::Zero(), by_, x + static_cast<float>(increments));
        const T step = A::Add(now, Negate(applied_));
        applied_ = now;
        set_(A::Add(get_(), step));
    }

private:
    static T Negate(const T& v) { return A::Lerp(A::Zero(), v, -1.f); }
    Setter<T> set_;
    Getter<T> get_;
    T by_;
    T applied_ = A::Zero();
};

// A blendable turn by Euler degrees: about the object's own axes (local) or
// the world's (world), added step by step to the current rotation.
class BlendRotatePlugin final : public TweenPlugin {
public:
    BlendRotatePlugin(Getter<Quat> get, Setter<Quat> set, const Vec3& by, bool ownAxes)
        : set_(std::move(set)), get_(std::move(get)), by_(by), ownAxes_(ownAxes) {}

    void Startup(const Slot&) override { applied_ = Quat(1, 0, 0, 0); }
    float Distance() const override { return glm::length(by_); }
    float PreviewDistance(const Slot&) override { return Distance(); }
    void Apply(const Slot&, float x, int increments) override {
        const Quat now = math::Euler(by_ * (x + static_cast<float>(increments)));
        const Quat current = get_();
        const Quat next = ownAxes_ ? current * glm::inverse(applied_) * now : now * glm::inverse(applied_) * current;
        applied_ = now;
        set_(glm::normalize(next));
    }

private:
    Setter<Quat> set_;
    Getter<Quat> get_;
    Vec3 by_;
    Quat applied_{1, 0, 0, 0};
    bool ownAxes_;
};

// ---------------------------------------------------------------------------
// [SECTION] Alpha
// ---------------------------------------------------------------------------

// Tweens only the alpha of a colour; the colour's other channels are read at
// every step, so a colour tween can run beside it.
class AlphaPlugin final : public TweenPlugin {
public:
    AlphaPlugin(Getter<Color> get, Setter<Color> set, float end) : set_(std::move(set)), get_(std::move(get)) {
        ends_.end = end;
    }
    static float Add(float a, float b) { return a + b; }

    void Startup(const Slot& s) override {
        ends_.Resolve(ends_.haveBase ? ends_.base : get_().a, s.flags & kRelative, Add);
    }
    float Distance() const override { return std::fabs(ends_.end - ends_.start); }
    float PreviewDistance(const Slot& s) override {
        Ends<float> copy = ends_;
        copy.Resolve(copy.haveBase ? copy.base : get_().a, s.flags & kRelative, Add);
        return std::fabs(copy.end - copy.start);
    }
    void Apply(const Slot&, float x, int increments) override {
        Color c = get_();
        c.a = ends_.start + (ends_.end - ends_.start) * (x + static_cast<float>(increments));
        set_(c);
    }
    bool SetFrom(const Slot& s, ValueType type, const void* value, bool setNow, bool relative) override {
        if (type != ValueType::Float) return false;
        ends_.fromMode = Ends<float>::From::Value;
        ends_.from = *static_cast<const float*>(value);
        ends_.fromRelative = relative;
        if (setNow) SetAlpha(ends_.FixFromNow(get_().a, s.flags & kRelative, Add));
        return true;
    }
    bool SetFromEnd(const Slot& s, bool setNow) override {
        ends_.fromMode = Ends<float>::From::End;
        if (setNow) SetAlpha(ends_.FixFromNow(get_().a, s.flags & kRelative, Add));
        return true;
    }

private:
    void SetAlpha(float a) {
        Color c = get_();
        c.a = a;
        set_(c);
    }
    Setter<Color> set_;
    Ends<float> ends_;
    Getter<Color> get_;
};

// ---------------------------------------------------------------------------
// [SECTION] Offset paths
// ---------------------------------------------------------------------------

// A path of offsets from the start value, each reached at a fraction of the
// duration, the tween's ease applied to every segment (punches and shakes).
// The last point is the start itself, so the value always comes back.
class PathPlugin final : public TweenPlugin {
public:
    // points: xyz = offset, w = fraction of the duration at which it is reached
    PathPlugin(Getter<Vec3> get, Setter<Vec3> set, std::vector<Vec4> points)
        : set_(std::move(set)), get_(std::move(get)), points_(std::move(points)) {}

    void Startup(const Slot&) override { start_ = get_(); }
    float Distance() const override {
        float d = 0;
        Vec3 prev(0);
        for (const Vec4& p : points_) {
            d += glm::length(Vec3(p) - prev);
            prev = Vec3(p);
        }
        return d;
    }
    float PreviewDistance(const Slot&) override { return Distance(); }
    void Apply(const Slot& s, float t, int) override {
        if (points_.empty()) return;
        std::size_t i = 0;
        while (i + 1 < points_.size() && t > points_[i].w) ++i;
        const float segStart = i > 0 ? points_[i - 1].w : 0.f;
        const float segLength = points_[i].w - segStart;
        const float u = segLength > 0 ? std::clamp((t - segStart) / segLength, 0.f, 1.f) : 1.f;
        const Vec3 from = i > 0 ? Vec3(points_[i - 1]) : Vec3(0);
        Vec3 v = start_ + from + (Vec3(points_[i]) - from) * EaseAt(s, u);
        if (s.flags & kSnapping) v = glm::round(v);
        set_(v);
    }

private:
    Setter<Vec3> set_;
    Getter<Vec3> get_;
    std::vector<Vec4> points_;
    Vec3 start_{0};
};

// ---------------------------------------------------------------------------
// [SECTION] Typing
// ---------------------------------------------------------------------------

// The number of shown characters, from 0 to `visible`; the setter hears of
// every change. Its distance (for speed-based typing) is `characters`.
class TypingPlugin final : public TweenPlugin {
public:
    TypingPlugin(std::function<void(int)> set, int visible, int characters)
        : set_(std::move(set)), visible_(visible), characters_(characters) {}

    void Startup(const Slot&) override { shown_ = -1; }
    float Distance() const override { return static_cast<float>(characters_); }
    float PreviewDistance(const Slot&) override { return Distance(); }
    void Apply(const Slot&, float x, int) override {
        const int n = std::clamp(static_cast<int>(std::floor(static_cast<float>(visible_) * x + 1e-4f)), 0, visible_);
        if (n == shown_) return;
        shown_ = n;
        set_(n);
    }

private:
    std::function<void(int)> set_;
    int visible_;
    int characters_;
    int shown_ = -1;
};

}  // namespace engine::tween_detail
