// UIMaterial: a shader name and named properties (floats, colours, vectors,
// textures) for an interface element. Elements share a material until one
// takes its own copy, so that a change to it touches that element alone.
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/ui/Texture.h"

namespace engine {

class UIMaterial {
public:
    explicit UIMaterial(std::string name = "UI/Default", std::string shader = "UI/Default")
        : name_(std::move(name)), shader_(std::move(shader)) {}

    const std::string& name() const { return name_; }
    void SetName(std::string n) { name_ = std::move(n); }
    const std::string& shader() const { return shader_; }
    void SetShader(std::string s) { shader_ = std::move(s); ++version_; }

    void SetFloat(const std::string& prop, float v) { floats_[prop] = v; ++version_; }
    void SetColor(const std::string& prop, const Color& v) { colors_[prop] = v; ++version_; }
    void SetVector(const std::string& prop, const Vec4& v) { vectors_[prop] = v; ++version_; }
    void SetTexture(const std::string& prop, TexturePtr v) { textures_[prop] = std::move(v); ++version_; }
    // Reading a property that was never set gives the fallback.
    float GetFloat(const std::string& prop, float fallback = 0.f) const;
    Color GetColor(const std::string& prop, const Color& fallback = Color::White()) const;
    Vec4 GetVector(const std::string& prop, const Vec4& fallback = Vec4(0)) const;
    TexturePtr GetTexture(const std::string& prop) const;
    bool HasProperty(const std::string& prop) const;

    const std::map<std::string, float>& floats() const { return floats_; }
    const std::map<std::string, Color>& colors() const { return colors_; }
    const std::map<std::string, Vec4>& vectors() const { return vectors_; }
    const std::map<std::string, TexturePtr>& textures() const { return textures_; }

    // A copy with the same shader and properties, named "<name> (Instance)".
    std::shared_ptr<UIMaterial> Clone() const;
    std::uint64_t version() const { return version_; }

private:
    std::string name_;
    std::string shader_;
    std::map<std::string, float> floats_;
    std::map<std::string, Color> colors_;
    std::map<std::string, Vec4> vectors_;
    std::map<std::string, TexturePtr> textures_;
    std::uint64_t version_ = 1;
};

using UIMaterialPtr = std::shared_ptr<UIMaterial>;

}  // namespace engine
