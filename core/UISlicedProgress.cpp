/*
 * Shows a fraction by setting the bar's width from its parent's rect, directly or through a tween
 * that calls SetFill at each step. The rects are looked up lazily and looked up again while no
 * parent rect is known.
 */
#include "core/UISlicedProgress.h"

#include <algorithm>

void UISlicedProgress::FindRects() {
    barRect = dynamic_cast<engine::RectTransform*>(transform());
    parentRect = barRect ? barRect->parentRect() : nullptr;
}

void UISlicedProgress::SetFill(float value) {
    if (!parentRect) FindRects();
    // Stored before the rect check, so GetFill and a later tween's start value hold even when
    // nothing can be drawn.
    fillValue = value;
    if (!barRect || !parentRect) return;
    const engine::Rect full = parentRect->rect();
    barRect->SetSizeDelta({full.width * std::clamp(value, 0.f, 1.f), full.height});
}

engine::Tween UISlicedProgress::DOFill(float target, float duration) {
    // The rects are found first, so even a bar never filled before can be stopped.
    if (!parentRect) FindRects();
    // The tween may outlive the bar, so each step checks this reference before using it.
    engine::Ref<UISlicedProgress> self(this);
    return engine::tween::Float(fillValue, target, duration,
                                [self](float v) {
                                    if (self) self->SetFill(v);
                                })
        .SetTarget(static_cast<const engine::Object*>(barRect.get()));
}

void UISlicedProgress::DOKill() {
    if (barRect) engine::tween::Kill(static_cast<const engine::Object*>(barRect.get()));
}
