/*
 * Lays children out one after another on the main axis and each on its own on the cross axis.
 * CalcAlongAxis gathers the children's sizes into the group's totals, and SetChildrenAlongAxis
 * reads those totals back to share out the actual size, so the calculation for an axis must run
 * first. Both take their figures from GetChildSizes and ChildScale, which keeps the two passes in
 * agreement.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/ui/LayoutUtility.h"

namespace engine {

float HorizontalOrVerticalLayoutGroup::ChildScale(RectTransform* child, int axis) const {
    const bool use = axis == 0 ? childScaleWidth_ : childScaleHeight_;
    return use ? child->localScale()[axis] : 1.f;
}

void HorizontalOrVerticalLayoutGroup::GetChildSizes(RectTransform* child, int axis, bool controlSize, bool forceExpand,
                                                    float& min, float& preferred, float& flexible) const {
    // An uncontrolled child counts with its present size as both minimum and preferred. It has no
    // flexibility of its own, but force-expand can still give it a larger cell.
    if (!controlSize) {
        min = preferred = child->sizeDelta()[axis];
        flexible = 0;
    } else {
        min = LayoutUtility::GetMinSize(child, axis);
        preferred = LayoutUtility::GetPreferredSize(child, axis);
        flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    if (forceExpand) flexible = std::max(flexible, 1.f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    const float combinedPadding = axis == 0 ? padding_.horizontal() : padding_.vertical();
    const bool controlSize = axis == 0 ? childControlWidth_ : childControlHeight_;
    const bool forceExpand = axis == 0 ? childForceExpandWidth_ : childForceExpandHeight_;
    float totalMin = combinedPadding, totalPreferred = combinedPadding, totalFlexible = 0;
    // True on the cross axis: axis 0 of a column or axis 1 of a row. There the largest child
    // decides the totals, while on the main axis the sizes add up.
    const bool alongOtherAxis = isVertical != (axis == 1);
    for (RectTransform* child : rectChildren_) {
        float min, preferred, flexible;
        GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
        const float s = ChildScale(child, axis);
        min *= s;
        preferred *= s;
        flexible *= s;
        if (alongOtherAxis) {
            totalMin = std::max(min + combinedPadding, totalMin);
            totalPreferred = std::max(preferred + combinedPadding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + spacing_;
            totalPreferred += preferred + spacing_;
            totalFlexible += flexible;
        }
    }
    if (!alongOtherAxis && !rectChildren_.empty()) {
        // The loop adds a gap after every child, one too many: three children of 50 with spacing
        // 10 reach 180 and end at 170.
        totalMin -= spacing_;
        totalPreferred -= spacing_;
    }
    // Keeps preferred at or above minimum, so the range divided by in SetChildrenAlongAxis is not
    // negative.
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    const float size = rectTransform()->rect().size()[axis];
    const bool controlSize = axis == 0 ? childControlWidth_ : childControlHeight_;
    const bool forceExpand = axis == 0 ? childForceExpandWidth_ : childForceExpandHeight_;
    const float alignment = GetAlignmentOnAxis(axis);
    const bool alongOtherAxis = isVertical != (axis == 1);
    const float innerSize = size - (axis == 0 ? padding_.horizontal() : padding_.vertical());
    const int count = static_cast<int>(rectChildren_.size());

    if (alongOtherAxis) {
        for (RectTransform* child : rectChildren_) {
            float min, preferred, flexible;
            GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
            const float s = ChildScale(child, axis);
            // Gives the child the inner room, held between its minimum and a limit: with 180
            // inside, minimum 50 and preferred 100 it gets 100, or 180 once it is flexible. The
            // max calls keep the upper bound from dropping below min, which std::clamp requires.
            const float required =
                std::clamp(innerSize, min, flexible > 0 ? std::max(min, size) : std::max(min, preferred));
            const float start = GetStartOffset(axis, required * s);
            if (controlSize) {
                SetChildAlongAxis(child, axis, start, required, s);
            } else {
                const float offsetInCell = (required - child->sizeDelta()[axis]) * alignment;
                SetChildAlongAxis(child, axis, start + offsetInCell, s);
            }
        }
        return;
    }

    float pos = axis == 0 ? padding_.left : padding_.top;
    float flexibleMultiplier = 0;
    // Room beyond the preferred total is shared by flexible weight, or shifts the whole block by
    // alignment when the total weight is 0. Size 300, no padding, preferred 50 and 100, spacing
    // 10, flexible 1 each: surplus 140, multiplier 70, final sizes 120 and 170.
    const float surplus = size - GetTotalPreferredSize(axis);
    if (surplus > 0) {
        if (GetTotalFlexibleSize(axis) == 0)
            pos = GetStartOffset(axis, GetTotalPreferredSize(axis) -
                                           (axis == 0 ? padding_.horizontal() : padding_.vertical()));
        else if (GetTotalFlexibleSize(axis) > 0)
            flexibleMultiplier = surplus / GetTotalFlexibleSize(axis);
    }
    // Below the preferred total, children grow from minimum to preferred by one common fraction:
    // totals of 100 and 300 in a size of 200 give 0.5. Under the minimum total it stays 0 and
    // children keep their minimum, running past the end. Equal totals skip the division by zero.
    float minMaxLerp = 0;
    if (GetTotalMinSize(axis) != GetTotalPreferredSize(axis))
        minMaxLerp =
            math::Clamp01((size - GetTotalMinSize(axis)) / (GetTotalPreferredSize(axis) - GetTotalMinSize(axis)));

    for (int n = 0; n < count; ++n) {
        // Reversal changes only which child is visited next; positions still grow from the left or
        // top.
        RectTransform* child = rectChildren_[static_cast<std::size_t>(reverseArrangement_ ? count - 1 - n : n)];
        float min, preferred, flexible;
        GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
        const float s = ChildScale(child, axis);
        float childSize = math::Lerp(min, preferred, minMaxLerp) + flexible * flexibleMultiplier;
        if (controlSize) {
            SetChildAlongAxis(child, axis, pos, childSize, s);
        } else {
            // The child keeps its own size and is aligned within its cell: 60 in a cell of 100 at
            // alignment 0.5 shifts by 20.
            const float offsetInCell = (childSize - child->sizeDelta()[axis]) * alignment;
            SetChildAlongAxis(child, axis, pos + offsetInCell, s);
        }
        // The step uses the scaled size because the totals were summed from scaled sizes.
        pos += childSize * s + spacing_;
    }
}

}  // namespace engine
