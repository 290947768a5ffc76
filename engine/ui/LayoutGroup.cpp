/*
 * Shared groundwork for layout groups: the horizontal input pass gathers the children that take
 * part, derived code stores its totals per axis (0 is x, 1 is y) for the size getters to report,
 * and the placement helpers then position children. Offsets count from the left or top edge, so y
 * is negated when written to a rect.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"

namespace engine {

RectTransform* LayoutGroup::rectTransform() const { return RectTransform::Of(transform()); }

void LayoutGroup::SetDirty() { LayoutRebuilder::MarkLayoutForRebuild(rectTransform()); }

void LayoutGroup::CalculateLayoutInputHorizontal() {
    // Refilled on each horizontal pass; the later passes rely on this list of raw pointers, so it
    // must run first.
    rectChildren_.clear();
    for (const auto& go : gameObject()->children()) {
        RectTransform* child = RectTransform::Of(go->transform());
        if (!child || !child->IsAlive() || !go->activeInHierarchy()) continue;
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
    return axis == 0 ? AnchorAlignmentX(childAlignment_) : AnchorAlignmentFromTop(childAlignment_);
}

// Finds where content starts. With 200 available, 100 of content, left and right padding of 10 and
// alignment 0.5, the surplus is 80 and the start is 10 + 40 = 50. Content that is too large gives
// a negative surplus, which can push the start before the padding.
float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    const float required = requiredSpaceWithoutPadding + (axis == 0 ? padding_.horizontal() : padding_.vertical());
    const float available = rectTransform()->rect().size()[axis];
    const float surplus = available - required;
    return (axis == 0 ? padding_.left : padding_.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos, float scaleFactor) {
    if (!child) return;
    child->SetAnchors({0, 1}, {0, 1});
    Vec2 p = child->anchoredPosition();
    const Vec2 sd = child->sizeDelta();
    const Vec2 pivot = child->pivot();
    // The anchored position locates the pivot, so the distance from the child's edge to it is
    // added. On y, pos 10, height 20 and pivot 0.5 give -10 - 10 = -20.
    p[axis] =
        axis == 0 ? pos + sd[axis] * pivot[axis] * scaleFactor : -pos - sd[axis] * (1.f - pivot[axis]) * scaleFactor;
    child->SetAnchoredPosition(p);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos, float size, float scaleFactor) {
    if (!child) return;
    child->SetAnchors({0, 1}, {0, 1});
    Vec2 sd = child->sizeDelta();
    // With both anchors at one point, sizeDelta is the size itself.
    sd[axis] = size;
    child->SetSizeDelta(sd);
    Vec2 p = child->anchoredPosition();
    const Vec2 pivot = child->pivot();
    p[axis] = axis == 0 ? pos + size * pivot[axis] * scaleFactor : -pos - size * (1.f - pivot[axis]) * scaleFactor;
    child->SetAnchoredPosition(p);
}

}  // namespace engine
