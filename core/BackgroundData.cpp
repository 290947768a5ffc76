#include "core/BackgroundData.h"

#include "core/MathUtils.h"

const BackgroundData::Gradient& BackgroundData::GetBackground(int index) const {
    static const Gradient kDefault;
    if (gradients.empty()) return kDefault;
    return gradients[static_cast<std::size_t>(MathUtils::PositiveMod(index, static_cast<int>(gradients.size())))];
}

engine::Color BackgroundData::ToColor(const std::vector<float>& rgba) {
    auto at = [&](std::size_t i) { return i < rgba.size() ? rgba[i] : 1.f; };
    return {at(0), at(1), at(2), at(3)};
}
