// Eases: the curves that shape a tween's progress over its duration.
//
// Every Robert Penner ease (sine, quad, cubic, quart, quint, expo, circ, back,
// elastic, bounce; each in, out and in-out), linear, and the flash family.
// Ease::Unset stands for the library's default ease (tween::DefaultEase(),
// out-quad unless changed with tween::SetDefaultEase).
//
// Parameters, set per tween with SetEase(ease, a, b):
//   back      a = overshoot (default 1.70158, the classic 10 % overshoot)
//   elastic   a = amplitude (default 1; values below 1 count as 1),
//             b = period in seconds (default 0.3 of the duration, 0.45 for in-out)
//   flash     a = number of flashes (default 3; an odd count ends on the end
//             value, an even one back on the start value),
//             b = power in [-1, 1] (default 0; above 0 the flashes weaken
//             towards the end, below 0 they start weak and gain strength)
#pragma once
#include <cstdint>

namespace engine {

enum class Ease : std::uint8_t {
    Unset,  // the library's default ease
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
    Flash,
    InFlash,
    OutFlash,
    InOutFlash,
    Count
};

// The name of an ease as the code spells it ("OutBack"), for logs and data files.
const char* EaseName(Ease ease);

namespace ease {

constexpr float kDefaultOvershoot = 1.70158f;
constexpr float kDefaultAmplitude = 1.f;
constexpr float kDefaultFlashes = 3.f;

// The eased fraction at t in [0, 1] (0 at 0 and 1 at 1 for all but even flash
// counts; back and elastic leave [0, 1] in between). `a` and `b` are the ease's
// parameters above, with NaN meaning "the default"; `period` here is already a
// fraction of the duration (elastic) or the flash power. Unset is evaluated as
// out-quad: resolve it with tween::DefaultEase() first where the setting matters.
float Evaluate(Ease ease, float t, float a, float b);
// With every parameter at its default.
float Evaluate(Ease ease, float t);

}  // namespace ease
}  // namespace engine
