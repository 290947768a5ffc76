// Renderer: the base of everything drawn from a scene object (meshes, skinned
// parts, sprites, lines, billboards). It holds the shared materials, hands out
// per-renderer copies on request, carries one property block and the shadow
// flags, and is listed in the RenderRegistry while it is active and enabled.
#pragma once
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Bounds.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"

namespace engine {

enum class ShadowCastingMode { Off, On, TwoSided, ShadowsOnly };

class Renderer : public Component {
public:
    // Materials as shared: changing one changes every renderer that holds it.
    MaterialPtr sharedMaterial() const;
    const std::vector<MaterialPtr>& sharedMaterials() const { return materials_; }
    void SetSharedMaterial(MaterialPtr m);
    void SetSharedMaterials(std::vector<MaterialPtr> materials);

    // This renderer's own copy of its first material, made on first use
    // (named "<name> (Instance)") and kept; null when there is none.
    MaterialPtr material();
    // Own copies of every material, made as needed.
    std::vector<MaterialPtr> materials();
    // Takes the materials as this renderer's own (no further copies).
    void SetMaterial(MaterialPtr m);
    void SetMaterials(std::vector<MaterialPtr> materials);
    // True when the slot holds a copy made for (or given to) this renderer.
    bool HasOwnMaterial(int index = 0) const;

    // The block is copied; an empty block removes the override.
    void SetPropertyBlock(const MaterialPropertyBlock& block);
    void GetPropertyBlock(MaterialPropertyBlock& out) const;
    bool HasPropertyBlock() const { return !block_.empty(); }
    const MaterialPropertyBlock& propertyBlock() const { return block_; }

    // The value drawn with: the property block first, then the material.
    std::optional<Color> ResolveColor(std::string_view name, int materialIndex = 0) const;
    std::optional<float> ResolveFloat(std::string_view name, int materialIndex = 0) const;
    std::optional<Vec4> ResolveVector(std::string_view name, int materialIndex = 0) const;
    TexturePtr ResolveTexture(std::string_view name, int materialIndex = 0) const;

    ShadowCastingMode shadowCastingMode = ShadowCastingMode::On;
    bool receiveShadows = true;
    // Within one render queue, lower orders draw first.
    int sortingOrder = 0;

    // Bounds of what is drawn, in the object's own space and in the world.
    virtual Bounds localBounds() const { return {}; }
    Bounds bounds() const;
    // Visible to the renderer: listed, on an active object, enabled.
    bool isVisible() const { return listed_ && isActiveAndEnabled(); }

    void OnEnable() override;
    void OnDisable() override;

private:
    MaterialPtr& Slot(int index);
    std::vector<MaterialPtr> materials_;
    std::vector<bool> own_;
    MaterialPropertyBlock block_;
    bool listed_ = false;
};

}  // namespace engine
