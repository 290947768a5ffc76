// Graphic: the base of every drawn interface element (images, texts). It has
// a colour, a material, and a flag that makes it a target for pointer hits.
// A selectable's colour transition sets the tint; a toggle's checkmark uses
// the alpha multiplier. The canvas multiplies in the enclosing groups' alpha.
#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/UIMaterial.h"
#include "engine/ui/UIMesh.h"

namespace engine {

class Canvas;
class RectTransform;

class Graphic : public Component {
public:
    const Color& color() const { return color_; }
    virtual void SetColor(const Color& c);

    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool on) { raycastTarget_ = on; }

    // The shared material (null draws with the default interface material).
    const UIMaterialPtr& material() const { return material_; }
    void SetMaterial(UIMaterialPtr m);
    // Gives this element a copy of its material of its own and returns it.
    const UIMaterialPtr& CopyMaterial();

    const Color& tint() const { return tint_; }
    void SetTint(const Color& c);
    float alphaMultiplier() const { return alphaMultiplier_; }
    void SetAlphaMultiplier(float a);

    RectTransform* rectTransform() const;
    // The root canvas this element is drawn on (null outside any canvas).
    Canvas* canvas() const;

    // Colour times tint, with the alpha multiplier and group alpha applied.
    Color DrawColor() const;

    // The triangles of this element in its local space, in its own colour.
    virtual void PopulateMesh(UIMesh& mesh) const;
    // The mesh as drawn: PopulateMesh, then the mesh modifiers on the object.
    void BuildMesh(UIMesh& mesh) const;
    // Extra test after the rect test, for a point in local space.
    // Above 0, the element shows the picture behind it blurred at this
    // strength (about the radius in screen pixels), toned by its colour.
    virtual float backdropBlur() const { return 0.f; }
    virtual bool IsRaycastLocationValid(const Vec2& /*localPoint*/) const { return true; }

    void OnEnable() override;

    // Bumped on every change a renderer must pick up.
    std::uint64_t version() const { return version_; }

protected:
    void Touch() { ++version_; }

private:
    Color color_ = Color::White();
    Color tint_ = Color::White();
    float alphaMultiplier_ = 1.f;
    bool raycastTarget_ = true;
    UIMaterialPtr material_;
    std::uint64_t version_ = 1;
};

}  // namespace engine
