// Easing: a sine ease-out and a clamped step of an angle towards another.
#pragma once

class Easing {
public:
    // a + (b - a) * sin(clamp01(t) * pi / 2).
    static float EaseOutSine(float a, float b, float t);
    // Moves `from` towards `to` (the shorter way round) by the frame's share of
    // `time`; a step smaller than minStep snaps to `to`, one larger than
    // maxStep is cut to maxStep.
    static float StepAngleTowards(float from, float to, float minStep, float maxStep, float time);
};
