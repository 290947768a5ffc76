// HorizontalOrVerticalLayoutGroup: children in a row or a column with
// spacing between them. With control flags the group sets the children's
// sizes from their layout sizes; force-expand makes every child flexible so
// that spare room is shared out.
#pragma once
#include "engine/ui/LayoutGroup.h"

namespace engine {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing() const { return spacing_; }
    void SetSpacing(float v) { Set(spacing_, v); }
    bool childForceExpandWidth() const { return childForceExpandWidth_; }
    void SetChildForceExpandWidth(bool on) { Set(childForceExpandWidth_, on); }
    bool childForceExpandHeight() const { return childForceExpandHeight_; }
    void SetChildForceExpandHeight(bool on) { Set(childForceExpandHeight_, on); }
    bool childControlWidth() const { return childControlWidth_; }
    void SetChildControlWidth(bool on) { Set(childControlWidth_, on); }
    bool childControlHeight() const { return childControlHeight_; }
    void SetChildControlHeight(bool on) { Set(childControlHeight_, on); }
    bool childScaleWidth() const { return childScaleWidth_; }
    void SetChildScaleWidth(bool on) { Set(childScaleWidth_, on); }
    bool childScaleHeight() const { return childScaleHeight_; }
    void SetChildScaleHeight(bool on) { Set(childScaleHeight_, on); }
    bool reverseArrangement() const { return reverseArrangement_; }
    void SetReverseArrangement(bool on) { Set(reverseArrangement_, on); }

protected:
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    void GetChildSizes(RectTransform* child, int axis, bool controlSize, bool forceExpand, float& min, float& preferred,
                       float& flexible) const;
    float ChildScale(RectTransform* child, int axis) const;

    float spacing_ = 0;
    bool childForceExpandWidth_ = true;
    bool childForceExpandHeight_ = true;
    bool childControlWidth_ = true;
    bool childControlHeight_ = true;
    bool childScaleWidth_ = false;
    bool childScaleHeight_ = false;
    bool reverseArrangement_ = false;
};

}  // namespace engine
