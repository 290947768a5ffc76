// AnimationCurve: a value over time through keyframes, held before the first
// and after the last key, linear, stepped or smooth between them.
#pragma once
#include <vector>

namespace engine {

struct Keyframe {
    float time = 0;
    float value = 0;
};

enum class CurveInterpolation { Linear, Step, Smooth };

class AnimationCurve {
public:
    AnimationCurve() = default;
    // Keys are sorted by time.
    explicit AnimationCurve(std::vector<Keyframe> keys, CurveInterpolation mode = CurveInterpolation::Linear);
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    static AnimationCurve Constant(float value);

    const std::vector<Keyframe>& keys() const { return keys_; }
    CurveInterpolation interpolation() const { return mode_; }
    bool empty() const { return keys_.empty(); }
    float lastTime() const { return keys_.empty() ? 0.f : keys_.back().time; }

    // 0 for a curve without keys.
    float Evaluate(float time) const;

private:
    std::vector<Keyframe> keys_;
    CurveInterpolation mode_ = CurveInterpolation::Linear;
};

}  // namespace engine
