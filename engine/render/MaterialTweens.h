// Material shortcuts: tweens of a material's named values ("_EffectAmount",
// "_Alpha", "_TintStrength", "_Tint", "_Offset"...), for scene materials and
// interface materials (their floats and colours are in engine/ui/UITweens.h),
// and of a projector's size.
//
// The material is the tween's target, so tween::Kill(material.get()) and
// tween::IsTweening(material.get()) find them. The tween holds the material
// weakly: one that goes away ends its tweens' effect without being touched.
// Tween a renderer's own copy (Renderer::material) or an image's copy, never
// a shared material.
#pragma once
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UIMaterial.h"

namespace engine {
class Projector;
}

namespace engine::tween {

Tween MaterialFloat(const MaterialPtr& material, std::string property, float end, float duration);
Tween MaterialColor(const MaterialPtr& material, std::string property, Color end, float duration);
Tween MaterialVector(const MaterialPtr& material, std::string property, Vec4 end, float duration);
Tween MaterialVector(const UIMaterialPtr& material, std::string property, Vec4 end, float duration);
// The alpha of a colour property ("_Color" unless named), keeping its hue.
Tween MaterialFade(const MaterialPtr& material, float endAlpha, float duration,
                   std::string property = Material::kColor);
Tween MaterialFade(const UIMaterialPtr& material, float endAlpha, float duration, std::string property = "_Color");

// A projector's orthographic size (the splat growing in); the projector is the target.
Tween ProjectorSize(Projector* projector, float end, float duration);

}  // namespace engine::tween
