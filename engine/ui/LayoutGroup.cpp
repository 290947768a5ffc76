#include "engine/ui/LayoutGroup.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutUtility.h"

namespace engine {

RectTransform* LayoutGroup::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

void LayoutGroup::CalculateLayoutInputHorizontal() {
    rectChildren_.clear();
    for (int i = 0; i < transform()->childCount(); ++i) {
        auto* child = dynamic_cast<RectTransform*>(transform()->GetChild(i));
        if (!child || !child->IsAlive() || !child->gameObject()->activeInHierarchy()) continue;
        if (LayoutUtility::IgnoresLayout(child)) continue;
        rectChildren_.push_back(child);
    }
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
    totalMin_[axis] = totalMin;
    totalPreferred_[axis] = totalPreferred;
    totalFlexible_[axis] = totalFlexible;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    return axis == 0 ? AnchorAlignmentX(childAlignment) : AnchorAlignmentFromTop(childAlignment);
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    const float required = requiredSpaceWithoutPadding + (axis == 0 ? padding.horizontal() : padding.vertical());
    const float available = rectTransform()->rect().size()[axis];
    const float surplus = available - required;
    return (axis == 0 ? padding.left : padding.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos, float scaleFactor) {
    if (!child) return;
    child->SetAnchors({0, 1}, {0, 1});
    Vec2 p = child->anchoredPosition();
    const Vec2 sd = child->sizeDelta();
    const Vec2 pivot = child->pivot();
    p[axis] = axis == 0 ? pos + sd[axis] * pivot[axis] * scaleFactor : -pos - sd[axis] * (1.f - pivot[axis]) * scaleFactor;
    child->SetAnchoredPosition(p);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos, float size, float scaleFactor) {
    if (!child) return;
    child->SetAnchors({0, 1}, {0, 1});
    Vec2 sd = child->sizeDelta();
    sd[axis] = size;
    child->SetSizeDelta(sd);
    Vec2 p = child->anchoredPosition();
    const Vec2 pivot = child->pivot();
    p[axis] = axis == 0 ? pos + size * pivot[axis] * scaleFactor : -pos - size * (1.f - pivot[axis]) * scaleFactor;
    child->SetAnchoredPosition(p);
}

}  // namespace engine
