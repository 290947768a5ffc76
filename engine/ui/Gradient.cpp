/*
 * Turns a position along 0..1 into a colour by sampling two independent key tracks, colour and
 * alpha, through one shared template. The tracks need not match in key count or times. Setting
 * keys sorts nothing; each evaluation works out the time order for itself.
 */
#include "engine/ui/Gradient.h"

#include <algorithm>
#include <numeric>

namespace engine {

namespace {
// Value at t of keys read through get(key) -> (value, time), by time order.
template <class Key, class Value, class Get, class Mix>
Value Sample(const std::vector<Key>& keys, float t, Gradient::Mode mode, Value fallback, Get get, Mix mix) {
    if (keys.empty()) return fallback;
    // Indexes are sorted instead of the keys, so the stored order survives. The sort is stable:
    // with A then B both at 0.5, blending gives A at t = 0.5 and starts from B just above it, a
    // hard step.
    std::vector<std::size_t> order(keys.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return keys[a].time < keys[b].time; });
    const Key& first = keys[order.front()];
    if (t <= first.time) return get(first);
    for (std::size_t k = 1; k < order.size(); ++k) {
        const Key& a = keys[order[k - 1]];
        const Key& b = keys[order[k]];
        if (t <= b.time) {
            // Fixed mode takes the later key of the pair: keys at 0.25 and 0.75 give the second at
            // t = 0.5. Blending keys at 0.2 and 0.6 gives a mix of 0.25 at t = 0.3.
            if (mode == Gradient::Mode::Fixed) return get(b);
            const float span = b.time - a.time;
            return span <= 0 ? get(b) : mix(get(a), get(b), (t - a.time) / span);
        }
    }
    return get(keys[order.back()]);
}
}  // namespace

Gradient::Gradient() : colorKeys_{{Color::White(), 0}, {Color::White(), 1}}, alphaKeys_{{1, 0}, {1, 1}} {}

Gradient::Gradient(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas, Mode m)
    : mode(m), colorKeys_(std::move(colors)), alphaKeys_(std::move(alphas)) {}

void Gradient::SetKeys(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas) {
    colorKeys_ = std::move(colors);
    alphaKeys_ = std::move(alphas);
}

Color Gradient::Evaluate(float t) const {
    t = math::Clamp01(t);
    Color c = Sample(
        colorKeys_, t, mode, Color::White(), [](const GradientColorKey& k) { return k.color; },
        [](const Color& a, const Color& b, float u) { return Color::Lerp(a, b, u); });
    // The alpha track replaces whatever alpha the colour keys carried.
    c.a = Sample(
        alphaKeys_, t, mode, 1.f, [](const GradientAlphaKey& k) { return k.alpha; },
        [](float a, float b, float u) { return math::Lerp(a, b, u); });
    return c;
}

// Compares keys as stored and floats exactly, so the same keys in another order are unequal even
// where they evaluate alike.
bool Gradient::operator==(const Gradient& o) const {
    if (mode != o.mode || colorKeys_.size() != o.colorKeys_.size() || alphaKeys_.size() != o.alphaKeys_.size())
        return false;
    for (std::size_t i = 0; i < colorKeys_.size(); ++i)
        if (!(colorKeys_[i].color == o.colorKeys_[i].color) || colorKeys_[i].time != o.colorKeys_[i].time) return false;
    for (std::size_t i = 0; i < alphaKeys_.size(); ++i)
        if (alphaKeys_[i].alpha != o.alphaKeys_[i].alpha || alphaKeys_[i].time != o.alphaKeys_[i].time) return false;
    return true;
}

}  // namespace engine
