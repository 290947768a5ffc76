#include "core/UISlicedProgress.h"

#include <algorithm>

void UISlicedProgress::FindRects() {
    barRect = dynamic_cast<engine::RectTransform*>(transform());
    parentRect = barRect ? barRect->parentRect() : nullptr;
}

void UISlicedProgress::SetFill(float value) {
    if (!parentRect) FindRects();
    fillValue = value;
    if (!barRect || !parentRect) return;
    const engine::Rect full = parentRect->rect();
    barRect->SetSizeDelta({full.width * std::clamp(value, 0.f, 1.f), full.height});
}
