/*
 * Builds a theme's canvas gradient from its authored float lists.
 */
#include "core/BackgroundData.h"

namespace {
// Channels missing from a short list read as 1, so {0.5} becomes (0.5, 1, 1, 1).
engine::Color ColourOf(const std::vector<float>& rgba) {
    auto at = [&rgba](std::size_t i) { return i < rgba.size() ? rgba[i] : 1.f; };
    return engine::Color(at(0), at(1), at(2), at(3));
}
}  // namespace

int BackgroundData::Wrap(int index, int count) {
    if (count <= 0) return 0;
    // The outer % brings negative multiples back to 0: with count 4, -1 gives 3 and -4 gives 4 % 4
    // = 0.
    return index >= 0 ? index % count : (count + index % count) % count;
}

engine::Gradient BackgroundData::GetGradient(int index) const {
    if (gradients.empty()) return engine::Gradient();
    const Gradient& theme = gradients[static_cast<std::size_t>(Wrap(index, static_cast<int>(gradients.size())))];
    const engine::Color bottom = ColourOf(theme.bottom), top = ColourOf(theme.top);
    // The canvas draws it from the bottom up.
    return engine::Gradient({{bottom, 0}, {top, 1}}, {{bottom.a, 0}, {top.a, 1}});
}
