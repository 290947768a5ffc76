/*
 * Keeps four separate name tables, one per kind, behind shared helpers for writing and lookup.
 * Setters and Clear finish with Touch, so a reader can compare version() to notice a change; the
 * count rises even when the same value is written again. A float and a colour may both be stored
 * under one name.
 */
#include "engine/ui/PropertySheet.h"

namespace engine {
namespace {
template <class T>
void Put(PropertySheet::Table<T>& table, std::string_view name, T value) {
    // The tables compare with std::less<>, so the lookup needs no std::string; one is built only
    // for a new name.
    auto it = table.find(name);
    if (it != table.end())
        it->second = std::move(value);
    else
        table.emplace(std::string(name), std::move(value));
}
template <class T>
bool Take(const PropertySheet::Table<T>& table, std::string_view name, T& out) {
    auto it = table.find(name);
    // A miss leaves out untouched, which lets the plain getters preload it with their default.
    if (it == table.end()) return false;
    out = it->second;
    return true;
}
}  // namespace

void PropertySheet::SetColor(std::string_view name, const Color& value) {
    Put(colors_, name, value);
    Touch();
}
void PropertySheet::SetFloat(std::string_view name, float value) {
    Put(floats_, name, value);
    Touch();
}
void PropertySheet::SetVector(std::string_view name, const Vec4& value) {
    Put(vectors_, name, value);
    Touch();
}
void PropertySheet::SetTexture(std::string_view name, TexturePtr texture) {
    Put(textures_, name, std::move(texture));
    Touch();
}

Color PropertySheet::GetColor(std::string_view name) const {
    Color c = Color::Clear();
    TryGetColor(name, c);
    return c;
}
float PropertySheet::GetFloat(std::string_view name) const {
    float f = 0;
    TryGetFloat(name, f);
    return f;
}
// The cast truncates towards zero, and large integers lose precision as floats: 16777217 comes
// back as 16777216.
int PropertySheet::GetInt(std::string_view name) const { return static_cast<int>(GetFloat(name)); }
Vec4 PropertySheet::GetVector(std::string_view name) const {
    Vec4 v(0);
    TryGetVector(name, v);
    return v;
}
TexturePtr PropertySheet::GetTexture(std::string_view name) const {
    TexturePtr t;
    TryGetTexture(name, t);
    return t;
}

bool PropertySheet::TryGetColor(std::string_view name, Color& out) const { return Take(colors_, name, out); }
bool PropertySheet::TryGetFloat(std::string_view name, float& out) const { return Take(floats_, name, out); }
bool PropertySheet::TryGetVector(std::string_view name, Vec4& out) const { return Take(vectors_, name, out); }
bool PropertySheet::TryGetTexture(std::string_view name, TexturePtr& out) const { return Take(textures_, name, out); }

bool PropertySheet::HasProperty(std::string_view name) const {
    return colors_.contains(name) || floats_.contains(name) || vectors_.contains(name) || textures_.contains(name);
}

bool PropertySheet::empty() const {
    return colors_.empty() && floats_.empty() && vectors_.empty() && textures_.empty();
}

void PropertySheet::Clear() {
    colors_.clear();
    floats_.clear();
    vectors_.clear();
    textures_.clear();
    Touch();
}

void PropertySheet::CopyPropertiesFrom(const PropertySheet& other) {
    // Copying a sheet onto itself changes no value, so the version stays as it is.
    if (&other == this) return;
    for (const auto& [k, v] : other.colors_) colors_[k] = v;
    for (const auto& [k, v] : other.floats_) floats_[k] = v;
    for (const auto& [k, v] : other.vectors_) vectors_[k] = v;
    for (const auto& [k, v] : other.textures_) textures_[k] = v;
    Touch();
}

}  // namespace engine
