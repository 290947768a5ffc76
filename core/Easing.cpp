/*
 * Eases a value along a sine and turns an angle by a frame-time share with step limits.
 */
#include "core/Easing.h"

#include <cmath>

#include "engine/core/Math.h"
#include "engine/core/Time.h"

float Easing::EaseOutSine(float a, float b, float t) {
    return a + (b - a) * std::sin(engine::math::Clamp01(t) * engine::math::kPi * 0.5f);
}

float Easing::StepAngleTowards(float from, float to, float minStep, float maxStep, float time) {
    const float t = engine::math::Clamp01(engine::Time::deltaTime() / time);
    const float a = from + engine::math::DeltaAngle(from, to) * t;
    const float d = std::fabs(a - from);
    // With 20 left to turn and a fifth of time elapsed, the step is 4: a minStep of 5 snaps to the
    // target, a maxStep of 3 cuts it to 3.
    if (d < std::fabs(minStep)) return to;
    if (d > std::fabs(maxStep)) return from + std::fabs(maxStep) * (a - from > 0 ? 1.f : -1.f);
    return a;
}
