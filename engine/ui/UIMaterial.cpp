/*
 * The getters load the fallback into the variable that TryGet may overwrite, so its result needs
 * no check.
 */
#include "engine/ui/UIMaterial.h"

namespace engine {

float UIMaterial::GetFloat(std::string_view prop, float fallback) const {
    TryGetFloat(prop, fallback);
    return fallback;
}
Color UIMaterial::GetColor(std::string_view prop, const Color& fallback) const {
    Color c = fallback;
    TryGetColor(prop, c);
    return c;
}
Vec4 UIMaterial::GetVector(std::string_view prop, const Vec4& fallback) const {
    Vec4 v = fallback;
    TryGetVector(prop, v);
    return v;
}

std::shared_ptr<UIMaterial> UIMaterial::Clone() const {
    auto copy = std::make_shared<UIMaterial>(*this);
    // A name already ending in the suffix is kept, so cloning a clone adds nothing; the size test
    // keeps the subtraction from wrapping.
    if (name_.size() < 11 || name_.compare(name_.size() - 11, 11, " (Instance)") != 0) copy->name_ += " (Instance)";
    return copy;
}

}  // namespace engine
