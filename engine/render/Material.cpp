/*
 * Fills in what a material lacks: a null shader becomes the standard one, an unset colour reads as
 * white and an unset texture transform as scale 1 with offset 0.
 */
#include "engine/render/Material.h"

namespace engine {

Material::Material(ShaderPtr shader, std::string name)
    : name_(std::move(name)), shader_(shader ? std::move(shader) : Shader::Standard()) {}

MaterialPtr Material::Create(std::string_view shaderName, std::string name) {
    return std::make_shared<Material>(Shader::Find(shaderName), std::move(name));
}

MaterialPtr Material::CopyOf(const Material& source) { return std::make_shared<Material>(source); }

MaterialPtr Material::Default() {
    // Built on the first call and shared from then on, so a change made through the returned
    // pointer shows on everything using it.
    static const MaterialPtr shared = [] {
        auto m = Create(Shader::kStandard, "Default-Material");
        m->SetColor(Color::White());
        return m;
    }();
    return shared;
}

void Material::SetShader(ShaderPtr shader) {
    shader_ = shader ? std::move(shader) : Shader::Standard();
    Touch();
}

Color Material::color() const {
    Color c = Color::White();
    TryGetColor(kColor, c);
    return c;
}

Vec4 Material::MainST() const {
    Vec4 st(1, 1, 0, 0);
    TryGetVector(kMainTexST, st);
    return st;
}
Vec2 Material::mainTextureScale() const { return {MainST().x, MainST().y}; }
Vec2 Material::mainTextureOffset() const { return {MainST().z, MainST().w}; }
void Material::SetMainTextureScale(const Vec2& s) {
    // Scale and offset share one vector, so the offset is read first and written back: scale (2,
    // 3) on an unset value stores (2, 3, 0, 0).
    const Vec4 st = MainST();
    SetVector(kMainTexST, {s.x, s.y, st.z, st.w});
}
void Material::SetMainTextureOffset(const Vec2& o) {
    const Vec4 st = MainST();
    SetVector(kMainTexST, {st.x, st.y, o.x, o.y});
}

}  // namespace engine
