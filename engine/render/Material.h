// Material: a shader and the named values it draws with ("_Color", "_Tint",
// "_MainTex", "_MainTex_ST", "_Alpha", ...). Shared through std::shared_ptr
// between renderers; code that changes one for a single renderer asks the
// renderer for its own copy (Renderer::material) or uses a property block,
// so a shared material never changes under other objects.
#pragma once
#include <memory>
#include <string>

#include "engine/ui/PropertySheet.h"
#include "engine/render/Shader.h"

namespace engine {

class Material;
using MaterialPtr = std::shared_ptr<Material>;

class Material : public PropertySheet {
public:
    explicit Material(ShaderPtr shader = Shader::Standard(), std::string name = "Material");
    // A copy has the same shader, queue and values, and is independent.
    Material(const Material& other) = default;
    Material& operator=(const Material& other) = default;

    static MaterialPtr Create(std::string_view shaderName, std::string name = "Material");
    static MaterialPtr CopyOf(const Material& source);
    // The shared plain white material of new primitives.
    static MaterialPtr Default();

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const ShaderPtr& shader() const { return shader_; }
    // A null shader is taken as the standard one.
    void SetShader(ShaderPtr shader);

    // Draw order: below 2500 opaque, from 3000 transparent.
    int renderQueue() const { return renderQueue_; }
    void SetRenderQueue(int queue) { renderQueue_ = queue; }

    // Shortcuts for the usual properties.
    Color color() const;  // "_Color", white when unset
    void SetColor(const Color& c) { PropertySheet::SetColor(kColor, c); }
    using PropertySheet::SetColor;
    TexturePtr mainTexture() const { return GetTexture(kMainTex); }
    void SetMainTexture(TexturePtr t) { SetTexture(kMainTex, std::move(t)); }
    // "_MainTex_ST": (scale u, scale v, offset u, offset v); (1, 1, 0, 0) when unset.
    Vec2 mainTextureScale() const;
    Vec2 mainTextureOffset() const;
    void SetMainTextureScale(const Vec2& s);
    void SetMainTextureOffset(const Vec2& o);

    static constexpr const char* kColor = "_Color";
    static constexpr const char* kMainTex = "_MainTex";
    static constexpr const char* kMainTexST = "_MainTex_ST";

private:
    Vec4 MainST() const;
    std::string name_;
    ShaderPtr shader_;
    int renderQueue_ = 2000;
};

}  // namespace engine
