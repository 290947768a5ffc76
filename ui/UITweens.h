// Tween shortcuts for interface elements: a rect's anchored position, a canvas
// group's alpha, and a graphic's colour or alpha. Each makes the element it
// animates the tween's target, so tween::Kill(element) and
// tween::IsTweening(element) find it, and its destruction kills the tween.
#pragma once
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace engine {
class CanvasGroup;
class Graphic;
class RectTransform;
}  // namespace engine

namespace engine::tween {

Tween AnchorPos(RectTransform* rect, Vec2 end, float duration, bool snapping = false);
// Only the y of the anchored position; x is left to whatever else moves it.
Tween AnchorPosY(RectTransform* rect, float end, float duration, bool snapping = false);
Tween Fade(CanvasGroup* group, float end, float duration);
Tween Fade(Graphic* graphic, float endAlpha, float duration);
Tween GraphicColor(Graphic* graphic, Color end, float duration);

}  // namespace engine::tween
