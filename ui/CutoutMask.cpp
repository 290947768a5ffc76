#include "ui/CutoutMask.h"

engine::UIMaterialPtr CutoutMask::GetModifiedMaterial(const engine::UIMaterialPtr& base) {
    engine::UIMaterialPtr copy = base ? base->Clone() : std::make_shared<engine::UIMaterial>();
    copy->SetFloat("_StencilComp", kStencilNotEqual);
    return copy;
}

void CutoutMask::OnEnable() {
    // The renderer draws with the element's material, so the copy is made
    // once here and kept, rather than on every draw.
    SetMaterial(GetModifiedMaterial(material()));
    engine::Image::OnEnable();
}
