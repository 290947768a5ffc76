// UISlicedProgress: a horizontal bar that shows a fraction by resizing its own
// rect to that fraction of its parent's width (the loading bar, the turn
// timers, the unlock progress). The bar always takes the parent's height.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

class UISlicedProgress : public engine::Component {
public:
    // The rects are found on first use; the width follows clamp(value, 0, 1).
    void SetFill(float value);
    // The last value given, unclamped.
    float GetFill() const { return fillValue; }
    // A tween of the fill from where it stands to `target`; its target is the
    // bar's rect, so DOKill stops it. The caller may add a delay, ease and
    // completion.
    engine::Tween DOFill(float target, float duration);
    // Stops the bar's tweens where they stand.
    void DOKill();

    engine::Ref<engine::RectTransform> barRect;
    engine::Ref<engine::RectTransform> parentRect;
    float fillValue = 0;

private:
    void FindRects();
};
