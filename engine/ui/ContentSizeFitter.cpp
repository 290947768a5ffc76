/*
 * Changing a fit mode only marks the rect for a layout rebuild; the size itself changes when
 * SetLayoutHorizontal or SetLayoutVertical calls Fit, which reads the reported size for that axis
 * and writes it to the rect.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void ContentSizeFitter::SetHorizontalFit(FitMode m) {
    if (horizontalFit_ == m) return;
    horizontalFit_ = m;
    LayoutRebuilder::MarkLayoutForRebuild(RectTransform::Of(transform()));
}

void ContentSizeFitter::SetVerticalFit(FitMode m) {
    if (verticalFit_ == m) return;
    verticalFit_ = m;
    LayoutRebuilder::MarkLayoutForRebuild(RectTransform::Of(transform()));
}

void ContentSizeFitter::Fit(int axis) {
    const FitMode mode = axis == 0 ? horizontalFit_ : verticalFit_;
    RectTransform* rt = RectTransform::Of(transform());
    if (mode == FitMode::Unconstrained || !rt) return;
    // Unconstrained has already returned, leaving its axis untouched, so whatever is not MinSize
    // here is PreferredSize.
    const float size =
        mode == FitMode::MinSize ? LayoutUtility::GetMinSize(rt, axis) : LayoutUtility::GetPreferredSize(rt, axis);
    rt->SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
}

}  // namespace engine
