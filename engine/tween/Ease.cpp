// Eases, on a normalised time t in [0, 1].
//
// The easing equations below (sine to bounce) are Robert Penner's, rewritten
// for a normalised time; their licence asks that this notice stays with them:
//
//   TERMS OF USE - EASING EQUATIONS
//
//   Open source under the BSD License.
//
//   Copyright (c) 2001 Robert Penner
//   All rights reserved.
//
//   Redistribution and use in source and binary forms, with or without
//   modification, are permitted provided that the following conditions are met:
//
//   * Redistributions of source code must retain the above copyright notice,
//     this list of conditions and the following disclaimer.
//   * Redistributions in binary form must reproduce the above copyright notice,
//     this list of conditions and the following disclaimer in the documentation
//     and/or other materials provided with the distribution.
//   * Neither the name of the author nor the names of contributors may be used
//     to endorse or promote products derived from this software without
//     specific prior written permission.
//
//   THIS SOFTWARE IS PROVIDED BY THE COPYRIGHT HOLDERS AND CONTRIBUTORS "AS IS"
//   AND ANY EXPRESS OR IMPLIED WARRANTIES, INCLUDING, BUT NOT LIMITED TO, THE
//   IMPLIED WARRANTIES OF MERCHANTABILITY AND FITNESS FOR A PARTICULAR PURPOSE
//   ARE DISCLAIMED. IN NO EVENT SHALL THE COPYRIGHT OWNER OR CONTRIBUTORS BE
//   LIABLE FOR ANY DIRECT, INDIRECT, INCIDENTAL, SPECIAL, EXEMPLARY, OR
//   CONSEQUENTIAL DAMAGES (INCLUDING, BUT NOT LIMITED TO, PROCUREMENT OF
//   SUBSTITUTE GOODS OR SERVICES; LOSS OF USE, DATA, OR PROFITS; OR BUSINESS
//   INTERRUPTION) HOWEVER CAUSED AND ON ANY THEORY OF LIABILITY, WHETHER IN
//   CONTRACT, STRICT LIABILITY, OR TORT (INCLUDING NEGLIGENCE OR OTHERWISE)
//   ARISING IN ANY WAY OUT OF THE USE OF THIS SOFTWARE, EVEN IF ADVISED OF THE
//   POSSIBILITY OF SUCH DAMAGE.
//
// The flash family is our own (see Ease.h).
#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kHalfPi = kPi / 2;
constexpr float kTwoPi = kPi * 2;

float OutBounce(float t) {
    if (t < 1 / 2.75f) return 7.5625f * t * t;
    if (t < 2 / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

// Elastic: amplitude a (at least 1), period p as a fraction of the duration.
float ElasticPhase(float a, float p) { return a <= 1 ? p / 4 : p / kTwoPi * std::asin(1 / a); }

float InElastic(float t, float a, float p) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    const float s = ElasticPhase(a, p);
    t -= 1;
    return -(a * std::exp2(10 * t) * std::sin((t - s) * kTwoPi / p));
}

float OutElastic(float t, float a, float p) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    const float s = ElasticPhase(a, p);
    return a * std::exp2(-10 * t) * std::sin((t - s) * kTwoPi / p) + 1;
}

float InOutElastic(float t, float a, float p) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    const float s = ElasticPhase(a, p);
    t = t * 2 - 1;
    if (t < 0) return -0.5f * (a * std::exp2(10 * t) * std::sin((t - s) * kTwoPi / p));
    return a * std::exp2(-10 * t) * std::sin((t - s) * kTwoPi / p) * 0.5f + 1;
}

// Flash: `count` equal steps that swing from 0 to 1 and back, each shaped by
// the in/out variant, blended towards a straight run to the final value by
// the power (see Ease.h).
float FlashEase(Ease ease, float t, float count, float power) {
    const int n = std::max(1, static_cast<int>(std::lround(count)));
    const float last = (n % 2 != 0) ? 1.f : 0.f;
    if (t <= 0) return 0;
    if (t >= 1) return last;
    const float x = t * static_cast<float>(n);
    const int step = std::min(static_cast<int>(x), n - 1);
    const float u = x - static_cast<float>(step);
    float shaped = u;
    switch (ease) {
        case Ease::InFlash: shaped = u * u; break;
        case Ease::OutFlash: shaped = 1 - (1 - u) * (1 - u); break;
        case Ease::InOutFlash: shaped = u < 0.5f ? 2 * u * u : 1 - 2 * (1 - u) * (1 - u); break;
        default: break;
    }
    const float v = (step % 2 == 0) ? shaped : 1 - shaped;
    power = std::fmin(1.f, std::fmax(-1.f, power));
    const float weight = power >= 0 ? 1 - power * t : 1 + power * (1 - t);
    const float straight = last * t;
    return straight + (v - straight) * weight;
}

}  // namespace

const char* EaseName(Ease e) {
    static const char* const kNames[] = {"Unset",        "Linear",      "InSine",    "OutSine",    "InOutSine",
                                         "InQuad",       "OutQuad",     "InOutQuad", "InCubic",    "OutCubic",
                                         "InOutCubic",   "InQuart",     "OutQuart",  "InOutQuart", "InQuint",
                                         "OutQuint",     "InOutQuint",  "InExpo",    "OutExpo",    "InOutExpo",
                                         "InCirc",       "OutCirc",     "InOutCirc", "InElastic",  "OutElastic",
                                         "InOutElastic", "InBack",      "OutBack",   "InOutBack",  "InBounce",
                                         "OutBounce",    "InOutBounce", "Flash",     "InFlash",    "OutFlash",
                                         "InOutFlash"};
    static_assert(sizeof(kNames) / sizeof(kNames[0]) == static_cast<int>(Ease::Count));
    const int i = static_cast<int>(e);
    return i >= 0 && i < static_cast<int>(Ease::Count) ? kNames[i] : "?";
}

namespace ease {

float Evaluate(Ease e, float t) { return Evaluate(e, t, NAN, NAN); }

float Evaluate(Ease e, float t, float a, float b) {
    switch (e) {
        case Ease::Linear: return t;

        case Ease::InSine: return 1 - std::cos(t * kHalfPi);
        case Ease::OutSine: return std::sin(t * kHalfPi);
        case Ease::InOutSine: return -0.5f * (std::cos(kPi * t) - 1);

        case Ease::InQuad: return t * t;
        case Ease::Unset:
        case Ease::OutQuad: return -t * (t - 2);
        case Ease::InOutQuad:
            if (t < 0.5f) return 2 * t * t;
            t = t * 2 - 1;
            return -0.5f * (t * (t - 2) - 1);

        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: t -= 1; return t * t * t + 1;
        case Ease::InOutCubic:
            if (t < 0.5f) return 4 * t * t * t;
            t = t * 2 - 2;
            return 0.5f * (t * t * t + 2);

        case Ease::InQuart: return t * t * t * t;
        case Ease::OutQuart: t -= 1; return -(t * t * t * t - 1);
        case Ease::InOutQuart:
            if (t < 0.5f) return 8 * t * t * t * t;
            t = t * 2 - 2;
            return -0.5f * (t * t * t * t - 2);

        case Ease::InQuint: return t * t * t * t * t;
        case Ease::OutQuint: t -= 1; return t * t * t * t * t + 1;
        case Ease::InOutQuint:
            if (t < 0.5f) return 16 * t * t * t * t * t;
            t = t * 2 - 2;
            return 0.5f * (t * t * t * t * t + 2);

        case Ease::InExpo: return t <= 0 ? 0.f : std::exp2(10 * (t - 1));
        case Ease::OutExpo: return t >= 1 ? 1.f : 1 - std::exp2(-10 * t);
        case Ease::InOutExpo:
            if (t <= 0) return 0;
            if (t >= 1) return 1;
            if (t < 0.5f) return 0.5f * std::exp2(10 * (t * 2 - 1));
            return 0.5f * (2 - std::exp2(-10 * (t * 2 - 1)));

        case Ease::InCirc: return -(std::sqrt(std::fmax(0.f, 1 - t * t)) - 1);
        case Ease::OutCirc: t -= 1; return std::sqrt(std::fmax(0.f, 1 - t * t));
        case Ease::InOutCirc:
            if (t < 0.5f) {
                t *= 2;
                return -0.5f * (std::sqrt(std::fmax(0.f, 1 - t * t)) - 1);
            }
            t = t * 2 - 2;
            return 0.5f * (std::sqrt(std::fmax(0.f, 1 - t * t)) + 1);

        case Ease::InElastic:
        case Ease::OutElastic:
        case Ease::InOutElastic: {
            const float amp = std::isnan(a) ? kDefaultAmplitude : std::fmax(1.f, a);
            float p = b;
            if (std::isnan(p) || p <= 0) p = e == Ease::InOutElastic ? 0.45f : 0.3f;
            if (e == Ease::InElastic) return InElastic(t, amp, p);
            if (e == Ease::OutElastic) return OutElastic(t, amp, p);
            return InOutElastic(t, amp, p);
        }

        case Ease::InBack: {
            const float s = std::isnan(a) ? kDefaultOvershoot : a;
            return t * t * ((s + 1) * t - s);
        }
        case Ease::OutBack: {
            const float s = std::isnan(a) ? kDefaultOvershoot : a;
            t -= 1;
            return t * t * ((s + 1) * t + s) + 1;
        }
        case Ease::InOutBack: {
            const float s = (std::isnan(a) ? kDefaultOvershoot : a) * 1.525f;
            t *= 2;
            if (t < 1) return 0.5f * (t * t * ((s + 1) * t - s));
            t -= 2;
            return 0.5f * (t * t * ((s + 1) * t + s) + 2);
        }

        case Ease::InBounce: return 1 - OutBounce(1 - t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce:
            if (t < 0.5f) return (1 - OutBounce(1 - t * 2)) * 0.5f;
            return OutBounce(t * 2 - 1) * 0.5f + 0.5f;

        case Ease::Flash:
        case Ease::InFlash:
        case Ease::OutFlash:
        case Ease::InOutFlash: return FlashEase(e, t, std::isnan(a) ? kDefaultFlashes : a, std::isnan(b) ? 0.f : b);

        case Ease::Count: break;
    }
    return t;
}

}  // namespace ease
}  // namespace engine
