#include "engine/ui/UIMaterial.h"

namespace engine {

namespace {
template <class Map, class T>
T Lookup(const Map& map, const std::string& key, const T& fallback) {
    auto it = map.find(key);
    return it == map.end() ? fallback : it->second;
}
}  // namespace

float UIMaterial::GetFloat(const std::string& prop, float fallback) const { return Lookup(floats_, prop, fallback); }
Color UIMaterial::GetColor(const std::string& prop, const Color& fallback) const { return Lookup(colors_, prop, fallback); }
Vec4 UIMaterial::GetVector(const std::string& prop, const Vec4& fallback) const { return Lookup(vectors_, prop, fallback); }
TexturePtr UIMaterial::GetTexture(const std::string& prop) const { return Lookup(textures_, prop, TexturePtr()); }

bool UIMaterial::HasProperty(const std::string& prop) const {
    return floats_.count(prop) || colors_.count(prop) || vectors_.count(prop) || textures_.count(prop);
}

std::shared_ptr<UIMaterial> UIMaterial::Clone() const {
    auto copy = std::make_shared<UIMaterial>(*this);
    if (name_.size() < 11 || name_.compare(name_.size() - 11, 11, " (Instance)") != 0) copy->name_ += " (Instance)";
    copy->version_ = 1;
    return copy;
}

}  // namespace engine
