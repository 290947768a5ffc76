// Tween shortcuts for interface elements: anchored position, size, alpha,
// colour, fill, material properties and typing. Each binds the element it
// animates (its destruction kills the tween) and makes it the target, so
// tween::Kill(element) finds it; material tweens target the material.
//
//   tween::AnchorPosY(rect, 0, 0.4f).From(height).SetEase(Ease::OutBack);
//   tween::Fade(group, 1, 0.25f);
//   tween::MaterialFloat(img->CopyMaterial(), "_EffectAmount", 1, 0.25f);
//   tween::TypeText(label, sentence, 15).SetSpeedBased().SetEase(Ease::Linear);
#pragma once
#include <string>

#include "engine/core/Math.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UIMaterial.h"

namespace engine {
class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace engine::tween {

// ---- rect transforms ----
Tween AnchorPos(RectTransform* rt, Vec2 end, float duration, bool snapping = false);
Tween AnchorPosX(RectTransform* rt, float end, float duration, bool snapping = false);
Tween AnchorPosY(RectTransform* rt, float end, float duration, bool snapping = false);
Tween SizeDelta(RectTransform* rt, Vec2 end, float duration, bool snapping = false);

// ---- alpha and colour ----
Tween Fade(CanvasGroup* group, float alpha, float duration);
Tween Fade(Graphic* graphic, float alpha, float duration);
Tween ToColor(Graphic* graphic, Color end, float duration);

// ---- images ----
Tween FillAmount(Image* image, float end, float duration);

// ---- materials (target: the material) ----
Tween MaterialFloat(UIMaterialPtr material, const std::string& property, float end, float duration);
Tween MaterialColor(UIMaterialPtr material, const std::string& property, Color end, float duration);

// ---- typing ----
// Sets the text at once and reveals it character by character over the
// duration (tags are never typed out); the layout does not move while it
// types. Speed-based, the duration is characters per second.
Tween TypeText(Text* text, const std::string& content, float duration);

}  // namespace engine::tween
