/*
 * Holds a renderer's materials and property overrides, answers what value a shader property has,
 * and lists the renderer while it is enabled. Materials start out shared; material() and
 * materials() replace a shared one with a private copy the first time they are called. own_
 * records for each slot whether that has happened, so it must keep the same length as materials_.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Transform.h"
#include "engine/render/RenderRegistry.h"

namespace engine {

MaterialPtr Renderer::sharedMaterial() const { return materials_.empty() ? nullptr : materials_[0]; }

void Renderer::SetSharedMaterial(MaterialPtr m) {
    if (materials_.empty()) {
        materials_.push_back(std::move(m));
        own_.push_back(false);
        return;
    }
    materials_[0] = std::move(m);
    // Clearing the flag makes the next material() call copy the new material instead of handing
    // out the shared one.
    own_[0] = false;
}

void Renderer::SetSharedMaterials(std::vector<MaterialPtr> materials) {
    materials_ = std::move(materials);
    own_.assign(materials_.size(), false);
}

// Calling this even just to read makes a copy, named for example "Wood (Instance)"; later calls
// return that same copy. Use sharedMaterial() to look without copying.
MaterialPtr Renderer::material() {
    if (materials_.empty() || !materials_[0]) return nullptr;
    if (!own_[0]) {
        auto copy = Material::CopyOf(*materials_[0]);
        copy->SetName(materials_[0]->name() + " (Instance)");
        materials_[0] = std::move(copy);
        own_[0] = true;
    }
    return materials_[0];
}

std::vector<MaterialPtr> Renderer::materials() {
    for (std::size_t i = 0; i < materials_.size(); ++i) {
        if (own_[i] || !materials_[i]) continue;
        auto copy = Material::CopyOf(*materials_[i]);
        copy->SetName(materials_[i]->name() + " (Instance)");
        materials_[i] = std::move(copy);
        own_[i] = true;
    }
    return materials_;
}

void Renderer::SetMaterial(MaterialPtr m) {
    SetSharedMaterial(std::move(m));
    // Slot 0 exists by now, because SetSharedMaterial adds it when the list is empty. The caller's
    // material counts as owned, so material() returns it uncopied.
    own_[0] = true;
}

void Renderer::SetMaterials(std::vector<MaterialPtr> materials) {
    materials_ = std::move(materials);
    own_.assign(materials_.size(), true);
}

bool Renderer::HasOwnMaterial(int index) const {
    return index >= 0 && static_cast<std::size_t>(index) < own_.size() && own_[static_cast<std::size_t>(index)];
}

void Renderer::SetPropertyBlock(const MaterialPropertyBlock& block) {
    // Cleared first, so properties missing from the new block do not linger from the old one.
    block_.Clear();
    block_.CopyPropertiesFrom(block);
}

void Renderer::GetPropertyBlock(MaterialPropertyBlock& out) const {
    out.Clear();
    out.CopyPropertiesFrom(block_);
}

namespace {
const Material* At(const std::vector<MaterialPtr>& list, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return nullptr;
    return list[static_cast<std::size_t>(index)].get();
}
}  // namespace

// The property block wins over the material and applies to every material index, even one out of
// range. An empty result means neither has the property, which leaves the default to the caller.
// The other Resolve methods follow the same order.
std::optional<Color> Renderer::ResolveColor(std::string_view name, int materialIndex) const {
    Color c = Color::Clear();
    if (block_.TryGetColor(name, c)) return c;
    if (const Material* m = At(materials_, materialIndex); m && m->TryGetColor(name, c)) return c;
    return std::nullopt;
}
std::optional<float> Renderer::ResolveFloat(std::string_view name, int materialIndex) const {
    float f = 0;
    if (block_.TryGetFloat(name, f)) return f;
    if (const Material* m = At(materials_, materialIndex); m && m->TryGetFloat(name, f)) return f;
    return std::nullopt;
}
std::optional<Vec4> Renderer::ResolveVector(std::string_view name, int materialIndex) const {
    Vec4 v(0);
    if (block_.TryGetVector(name, v)) return v;
    if (const Material* m = At(materials_, materialIndex); m && m->TryGetVector(name, v)) return v;
    return std::nullopt;
}
TexturePtr Renderer::ResolveTexture(std::string_view name, int materialIndex) const {
    TexturePtr t;
    if (block_.TryGetTexture(name, t)) return t;
    if (const Material* m = At(materials_, materialIndex); m && m->TryGetTexture(name, t)) return t;
    return nullptr;
}

Bounds Renderer::bounds() const { return localBounds().Transformed(transform()->localToWorldMatrix()); }

void Renderer::OnEnable() {
    listed_ = true;
    RenderRegistry::Add(this);
}

void Renderer::OnDisable() {
    listed_ = false;
    RenderRegistry::Remove(this);
}

}  // namespace engine
