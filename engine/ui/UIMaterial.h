// UIMaterial: a shader name and named properties for an interface element,
// the same property sheet as a scene material's, read by the canvas shader
// ("_Color", "_Tint" with "_TintStrength", "_Alpha", "_EffectAmount",
// "_MainTex", "_StencilComp"). Elements share a material until one takes its
// own copy, so that a change to it touches that element alone.
#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/ui/PropertySheet.h"

namespace engine {

class UIMaterial : public PropertySheet {
public:
    explicit UIMaterial(std::string name = "UI/Default", std::string shader = "UI/Default")
        : name_(std::move(name)), shader_(std::move(shader)) {}

    const std::string& name() const { return name_; }
    void SetName(std::string n) { name_ = std::move(n); }
    const std::string& shader() const { return shader_; }
    void SetShader(std::string s) {
        shader_ = std::move(s);
        Touch();
    }

    // Reading a property that was never set gives the fallback (white for colours).
    float GetFloat(std::string_view prop, float fallback = 0.f) const;
    Color GetColor(std::string_view prop, const Color& fallback = Color::White()) const;
    Vec4 GetVector(std::string_view prop, const Vec4& fallback = Vec4(0)) const;

    // A copy with the same shader and properties, named "<name> (Instance)".
    std::shared_ptr<UIMaterial> Clone() const;

private:
    std::string name_;
    std::string shader_;
};

using UIMaterialPtr = std::shared_ptr<UIMaterial>;

}  // namespace engine
