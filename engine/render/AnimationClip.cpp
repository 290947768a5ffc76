/*
 * Reads the property names that curves are bound to, and maps play time onto a clip's own
 * timeline.
 */
#include "engine/render/AnimationClip.h"

#include <algorithm>
#include <cmath>

namespace engine {

bool AnimationBinding::Parse(const std::string& text, AnimationBinding& out) {
    static const struct {
        const char* name;
        AnimatedProperty property;
    } fixed[] = {
        {"position.x", AnimatedProperty::PositionX}, {"position.y", AnimatedProperty::PositionY},
        {"position.z", AnimatedProperty::PositionZ}, {"rotation.x", AnimatedProperty::RotationX},
        {"rotation.y", AnimatedProperty::RotationY}, {"rotation.z", AnimatedProperty::RotationZ},
        {"scale.x", AnimatedProperty::ScaleX},       {"scale.y", AnimatedProperty::ScaleY},
        {"scale.z", AnimatedProperty::ScaleZ},       {"active", AnimatedProperty::Active},
    };
    for (const auto& f : fixed)
        if (text == f.name) {
            out.property = f.property;
            out.materialProperty.clear();
            return true;
        }
    const std::string prefix = "material.";
    // At least one character must follow the prefix, so "material." alone is refused.
    if (text.size() <= prefix.size() || text.compare(0, prefix.size(), prefix) != 0) return false;
    std::string name = text.substr(prefix.size());
    out.property = AnimatedProperty::MaterialFloat;
    // A dot before the last letter marks a colour channel: "material._Color.a" becomes
    // MaterialColorA with the name "_Color", while "material._Color.x" is refused. Without such a
    // dot the whole rest names a float.
    if (name.size() > 2 && name[name.size() - 2] == '.') {
        switch (name.back()) {
            case 'r': out.property = AnimatedProperty::MaterialColorR; break;
            case 'g': out.property = AnimatedProperty::MaterialColorG; break;
            case 'b': out.property = AnimatedProperty::MaterialColorB; break;
            case 'a': out.property = AnimatedProperty::MaterialColorA; break;
            default: return false;
        }
        name.resize(name.size() - 2);
    }
    if (name.empty()) return false;
    out.materialProperty = std::move(name);
    return true;
}

float AnimationClip::ClipTime(double t) const {
    if (length <= 0.f) return 0.f;
    if (!loop) return static_cast<float>(std::min<double>(std::max(t, 0.0), length));
    // Play time is wrapped as a double, so long play loses no precision before the result is
    // narrowed. With length 2, t 5 gives 1 and t 4 gives 0, the start rather than the end.
    const double r = std::fmod(std::max(t, 0.0), static_cast<double>(length));
    return static_cast<float>(r);
}

}  // namespace engine
