/*
 * Builds each tween from a getter and a setter on the element, so the start value comes from the
 * element and callers give just the end. The lambdas hold plain pointers, so the element has to
 * exist for as long as its tween runs.
 */
#include "ui/UITweens.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine::tween {

Tween AnchorPos(RectTransform* rect, Vec2 end, float duration, bool snapping) {
    return To(
               rect, [rect] { return rect->anchoredPosition(); },
               [rect](Vec2 v) { rect->SetAnchoredPosition(v); }, end, duration)
        .SetSnapping(snapping);
}

Tween AnchorPosY(RectTransform* rect, float end, float duration, bool snapping) {
    // The setter reads x afresh at each step; an x captured once would undo horizontal movement
    // made meanwhile.
    return To(
               rect, [rect] { return rect->anchoredPosition().y; },
               [rect](float y) { rect->SetAnchoredPosition({rect->anchoredPosition().x, y}); }, end, duration)
        .SetSnapping(snapping);
}

Tween Fade(CanvasGroup* group, float end, float duration) {
    return To(
        group, [group] { return group->alpha(); }, [group](float a) { group->SetAlpha(a); }, end, duration);
}

Tween Fade(Graphic* graphic, float endAlpha, float duration) {
    return ToAlpha(
        graphic, [graphic] { return graphic->color(); }, [graphic](Color c) { graphic->SetColor(c); }, endAlpha,
        duration);
}

// The end colour's alpha counts as well, unlike in Fade, which leaves the other channels alone.
Tween GraphicColor(Graphic* graphic, Color end, float duration) {
    return To(
        graphic, [graphic] { return graphic->color(); }, [graphic](Color c) { graphic->SetColor(c); }, end, duration);
}

}  // namespace engine::tween
