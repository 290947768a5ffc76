// LayoutGroup: the base of the layouts that place an object's children
// (active, with a rect transform, not ignoring layout) inside its rect less
// the padding, aligned by childAlignment. Children's anchors are set to the
// top-left corner and their positions (and sizes, where controlled) driven.
#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITypes.h"

namespace engine {

class LayoutGroup : public Component, public ILayoutElement, public ILayoutController {
public:
    // Settings; a change lays the group out again.
    const RectOffset& padding() const { return padding_; }
    void SetPadding(const RectOffset& p) { Set(padding_, p); }
    TextAnchor childAlignment() const { return childAlignment_; }
    void SetChildAlignment(TextAnchor a) { Set(childAlignment_, a); }

    void CalculateLayoutInputHorizontal() override;
    float minWidth() const override { return totalMin_[0]; }
    float preferredWidth() const override { return totalPreferred_[0]; }
    float flexibleWidth() const override { return totalFlexible_[0]; }
    float minHeight() const override { return totalMin_[1]; }
    float preferredHeight() const override { return totalPreferred_[1]; }
    float flexibleHeight() const override { return totalFlexible_[1]; }

    RectTransform* rectTransform() const;
    const std::vector<RectTransform*>& rectChildren() const { return rectChildren_; }

protected:
    // Changes a setting and queues the layout when it really changed.
    template <class T>
    void Set(T& field, const T& value) {
        if (field == value) return;
        field = value;
        SetDirty();
    }
    void SetDirty();
    void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
    float GetTotalMinSize(int axis) const { return totalMin_[axis]; }
    float GetTotalPreferredSize(int axis) const { return totalPreferred_[axis]; }
    float GetTotalFlexibleSize(int axis) const { return totalFlexible_[axis]; }
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    float GetAlignmentOnAxis(int axis) const;
    // Places a child from the top-left along an axis; the sized form also
    // sets its size along that axis.
    static void SetChildAlongAxis(RectTransform* child, int axis, float pos, float scaleFactor = 1.f);
    static void SetChildAlongAxis(RectTransform* child, int axis, float pos, float size, float scaleFactor);

    std::vector<RectTransform*> rectChildren_;

    RectOffset padding_;
    TextAnchor childAlignment_ = TextAnchor::UpperLeft;

private:
    Vec2 totalMin_{0, 0}, totalPreferred_{0, 0}, totalFlexible_{0, 0};
};

}  // namespace engine
