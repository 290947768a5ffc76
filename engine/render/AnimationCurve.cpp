/*
 * Sorts keyframes once on construction, so that Evaluate can find the pair around a time by binary
 * search and blend between them.
 */
#include "engine/render/AnimationCurve.h"

#include <algorithm>

namespace engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys, CurveInterpolation mode)
    : keys_(std::move(keys)), mode_(mode) {
    // The sort is stable, so keys that share a time keep their given order and can form a jump.
    std::stable_sort(keys_.begin(), keys_.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    return AnimationCurve({{t0, v0}, {t1, v1}});
}
AnimationCurve AnimationCurve::Constant(float value) { return AnimationCurve({{0, value}}); }

float AnimationCurve::Evaluate(float t) const {
    if (keys_.empty()) return 0.f;
    if (t <= keys_.front().time) return keys_.front().value;
    if (t >= keys_.back().time) return keys_.back().value;
    const auto next =
        std::upper_bound(keys_.begin(), keys_.end(), t, [](float v, const Keyframe& k) { return v < k.time; });
    // The two returns above leave t strictly between the first and last key times, so next is
    // neither begin nor end, and both i and i + 1 are valid.
    const std::size_t i = static_cast<std::size_t>(next - keys_.begin()) - 1;
    const Keyframe& a = keys_[i];
    const Keyframe& b = keys_[i + 1];
    const float span = b.time - a.time;
    if (span <= 0.f) return b.value;
    const float u = (t - a.time) / span;
    switch (mode_) {
        case CurveInterpolation::Step: return a.value;
        case CurveInterpolation::Linear: return a.value + (b.value - a.value) * u;
        case CurveInterpolation::Smooth: {
            // Cubic Hermite with Catmull-Rom slopes; the end keys are flat, so a
            // curve eases in and out of its first and last values.
            auto slope = [&](std::size_t k) {
                if (k == 0 || k + 1 >= keys_.size()) return 0.f;
                const float dt = keys_[k + 1].time - keys_[k - 1].time;
                return dt > 0.f ? (keys_[k + 1].value - keys_[k - 1].value) / dt : 0.f;
            };
            // Slopes are per unit of time, so they are scaled by the span to fit u, which runs
            // from 0 to 1. With keys (0, 0), (1, 1) and (3, 3), t 0.5 gets slopes 0 and 1 and a
            // value of 0.375.
            const float m0 = slope(i) * span, m1 = slope(i + 1) * span;
            const float u2 = u * u, u3 = u2 * u;
            return (2 * u3 - 3 * u2 + 1) * a.value + (u3 - 2 * u2 + u) * m0 + (-2 * u3 + 3 * u2) * b.value +
                   (u3 - u2) * m1;
        }
    }
    return a.value;
}

}  // namespace engine
