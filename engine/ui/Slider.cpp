/*
 * Keeps a value in a range and shows it through the anchors of a fill and a handle. A press or
 * drag becomes a 0..1 position in UpdateDrag, then a value in SetNormalizedValue, and ends in Set,
 * which clamps, stores, redraws and notifies.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

float Slider::Clamp(float v) const {
    // Sorted because std::clamp needs lo <= hi, while the range may be given backwards.
    const float lo = std::min(min_, max_), hi = std::max(min_, max_);
    v = std::clamp(v, lo, hi);
    return whole_ ? std::round(v) : v;
}

void Slider::SetRange(float min, float max) {
    min_ = min;
    max_ = max;
    // Set does nothing when the value survives unchanged, but its place may still shift: 5 moves
    // from 0.5 to 0.25 when 0..10 becomes 0..20. Hence the separate redraw.
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool on) {
    whole_ = on;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

void Slider::Set(float v, bool notify) {
    v = Clamp(v);
    if (v == value_) return;
    // Stored and drawn before the event, so listeners see the new state, and setting the same
    // value again from a listener ends at the check above.
    value_ = v;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value_);
}

float Slider::normalizedValue() const {
    // An empty range has no position and would divide by zero.
    if (max_ == min_) return 0.f;
    return math::InverseLerp(min_, max_, value_);
}

void Slider::SetNormalizedValue(float n) { SetValue(math::Lerp(min_, max_, math::Clamp01(n))); }

void Slider::SetFillRect(RectTransform* r) {
    fill_ = r;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* r) {
    handle_ = r;
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    const int a = axis();
    // n is the place along the axis from left or bottom. A quarter in RightToLeft gives 0.75: the
    // fill spans 0.75..1 and the handle sits at 0.75.
    const float n = reversed() ? 1.f - normalizedValue() : normalizedValue();
    if (RectTransform* f = fill_.get()) {
        Vec2 lo(0, 0), hi(1, 1);
        if (reversed())
            lo[a] = n;
        else
            hi[a] = n;
        f->SetAnchors(lo, hi);
    }
    if (RectTransform* h = handle_.get()) {
        Vec2 lo(0, 0), hi(1, 1);
        // Both anchors meet at n on the sliding axis; the other axis stays stretched over the
        // parent.
        lo[a] = hi[a] = n;
        h->SetAnchors(lo, hi);
    }
}

void Slider::UpdateDrag(const PointerEventData& e) {
    // The area the value spans: the handle's or the fill's parent, else the slider.
    RectTransform* area = nullptr;
    // Anchors are fractions of the parent, so measuring the pointer in that same rect puts the
    // handle where the pointer is.
    if (handle_ && handle_->parentRect())
        area = handle_->parentRect();
    else if (fill_ && fill_->parentRect())
        area = fill_->parentRect();
    else
        area = RectTransform::Of(transform());
    Vec2 local;
    if (!area || !RectTransformUtility::ScreenPointToLocalPointInRectangle(area, e.position, local)) return;
    const Rect r = area->rect();
    const int a = axis();
    if (r.size()[a] <= 0) return;
    // A pointer beyond the ends counts as the end, so a drag may leave the area. Reversing here
    // undoes the flip made in UpdateVisuals.
    float n = math::Clamp01((local[a] - r.min()[a]) / r.size()[a]);
    if (reversed()) n = 1.f - n;
    SetNormalizedValue(n);
}

void Slider::OnPointerDown(PointerEventData& e) {
    // The base must record the press first; the value then jumps to the pointer without waiting
    // for a drag.
    Selectable::OnPointerDown(e);
    if (isActiveAndEnabled() && IsInteractable()) UpdateDrag(e);
}

void Slider::OnDrag(PointerEventData& e) {
    if (isActiveAndEnabled() && IsInteractable()) UpdateDrag(e);
}

void Slider::OnInitializePotentialDrag(PointerEventData& e) { e.useDragThreshold = false; }

}  // namespace engine
