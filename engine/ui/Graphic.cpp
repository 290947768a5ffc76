/*
 * Holds the colour, tint, alpha and material of a drawn element and produces its mesh in local
 * space. Setters that change the look bump a version counter through Touch. The mesh is built on
 * request: first the plain quad or an override's shape, then the changes of the modifiers on the
 * same object.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/MeshModifier.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Graphic::SetColor(const Color& c) {
    if (color_ == c) return;
    color_ = c;
    Touch();
}

void Graphic::SetMaterial(UIMaterialPtr m) {
    material_ = std::move(m);
    Touch();
}

// Each call clones again, so a second call replaces the first copy. The returned reference is to
// the member itself and follows later material changes.
const UIMaterialPtr& Graphic::CopyMaterial() {
    material_ = material_ ? material_->Clone() : std::make_shared<UIMaterial>("UI/Default (Instance)");
    Touch();
    return material_;
}

void Graphic::SetTint(const Color& c) {
    if (tint_ == c) return;
    tint_ = c;
    Touch();
}

void Graphic::SetAlphaMultiplier(float a) {
    if (alphaMultiplier_ == a) return;
    alphaMultiplier_ = a;
    Touch();
}

void Graphic::OnEnable() {
    if (!rectTransform())
        Log::Warning("UI",
                     Str("'", name(), "' has a graphic but no rect transform: it is not drawn and takes no taps"));
}

RectTransform* Graphic::rectTransform() const { return RectTransform::Of(transform()); }

// The result is overwritten on the way up, so of nested canvases the outermost wins. The search
// starts at this object itself.
Canvas* Graphic::canvas() const {
    Canvas* root = nullptr;
    for (const GameObject* go = gameObject(); go; go = go->parentObject())
        if (Canvas* c = Canvas::On(go)) root = c;
    return root;
}

Color Graphic::DrawColor() const {
    Color c(color_.r * tint_.r, color_.g * tint_.g, color_.b * tint_.b, color_.a * tint_.a);
    c.a *= alphaMultiplier_ * CanvasGroup::GroupAlpha(gameObject());
    return c;
}

void Graphic::PopulateMesh(UIMesh& mesh) const {
    mesh.Clear();
    const RectTransform* rt = rectTransform();
    if (!rt) return;
    const Rect r = rt->rect();
    // Corners run bottom left, top left, top right, bottom right. The vertices carry color_ alone;
    // tint and the alpha factors enter in DrawColor.
    mesh.AddQuad({{r.xMin(), r.yMin(), 0}, {0, 0}, color_}, {{r.xMin(), r.yMax(), 0}, {0, 1}, color_},
                 {{r.xMax(), r.yMax(), 0}, {1, 1}, color_}, {{r.xMax(), r.yMin(), 0}, {1, 0}, color_});
}

void Graphic::BuildMesh(UIMesh& mesh) const {
    PopulateMesh(mesh);
    const RectTransform* rt = rectTransform();
    const Rect r = rt ? rt->rect() : Rect();
    // Modifiers run in component order, each on the mesh the one before it left; dead or disabled
    // ones are skipped.
    for (const auto& c : gameObject()->components())
        if (auto* m = dynamic_cast<const IMeshModifier*>(c.get()); m && c->IsAlive() && c->enabled())
            m->ModifyMesh(mesh, r);
}

}  // namespace engine
