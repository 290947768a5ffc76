#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"

namespace engine {

RectTransform* RectTransform::Create(std::string name, Transform* parent) {
    GameObject* go = GameObject::Create(std::move(name), parent);
    auto* rt = go->AddComponent<RectTransform>();
    rt->synced_ = true;
    rt->knownParent_ = rt->parent();
    rt->anchoredPosition_ = {0, 0};
    rt->ApplyLocalPosition();
    return rt;
}

RectTransform* RectTransform::parentRect() const { return dynamic_cast<RectTransform*>(parent()); }

Rect RectTransform::ParentRectOrZero() const {
    const RectTransform* p = parentRect();
    return p ? p->rect() : Rect();
}

Vec2 RectTransform::AnchorReference() const {
    const Rect pr = ParentRectOrZero();
    return pr.min() + pr.size() * (anchorMin_ + (anchorMax_ - anchorMin_) * pivot_);
}

// A rect transform that replaced a plain transform keeps its placement: the
// first time it is looked at, its anchored position is read from the local
// position. After that, a change of parent keeps the anchored position.
void RectTransform::Sync() const {
    auto* self = const_cast<RectTransform*>(this);
    if (!synced_) {
        synced_ = true;
        knownParent_ = parent();
        self->DeriveAnchoredPosition();
    } else if (knownParent_ != parent()) {
        knownParent_ = parent();
        self->ApplyLocalPosition();
        self->RectChanged(true);
    }
}

void RectTransform::ApplyLocalPosition() {
    const Vec2 p = AnchorReference() + anchoredPosition_;
    const Vec3 lp = localPosition();
    if (p.x == lp.x && p.y == lp.y) return;
    applying_ = true;
    SetLocalPosition({p.x, p.y, lp.z});
    applying_ = false;
}

void RectTransform::DeriveAnchoredPosition() {
    const Vec3 lp = localPosition();
    anchoredPosition_ = Vec2(lp.x, lp.y) - AnchorReference();
}

void RectTransform::OnTransformChanged() {
    if (applying_) return;
    if (!synced_) {
        // The local position was just set on purpose: it wins.
        synced_ = true;
        knownParent_ = parent();
        DeriveAnchoredPosition();
        ++version_;
        return;
    }
    if (knownParent_ != parent()) {
        Sync();  // re-parented: the anchored position is kept
        return;
    }
    DeriveAnchoredPosition();
    ++version_;
}

void RectTransform::RectChanged(bool /*sizeMayChange*/) {
    ++version_;
    for (int i = 0; i < childCount(); ++i)
        if (auto* child = dynamic_cast<RectTransform*>(GetChild(i))) child->ParentRectChanged();
}

void RectTransform::ParentRectChanged() {
    Sync();
    ApplyLocalPosition();
    // Only a rect that spans its anchors changes size with its parent.
    if (anchorMin_ != anchorMax_) RectChanged(true);
    else ++version_;
}

void RectTransform::SetAnchorMin(const Vec2& v) {
    Sync();
    if (anchorMin_ == v) return;
    anchorMin_ = v;
    ApplyLocalPosition();
    RectChanged(true);
}

void RectTransform::SetAnchorMax(const Vec2& v) {
    Sync();
    if (anchorMax_ == v) return;
    anchorMax_ = v;
    ApplyLocalPosition();
    RectChanged(true);
}

void RectTransform::SetAnchors(const Vec2& min, const Vec2& max) {
    Sync();
    if (anchorMin_ == min && anchorMax_ == max) return;
    anchorMin_ = min;
    anchorMax_ = max;
    ApplyLocalPosition();
    RectChanged(true);
}

void RectTransform::SetPivot(const Vec2& v) {
    Sync();
    if (pivot_ == v) return;
    pivot_ = v;
    ApplyLocalPosition();
    RectChanged(true);
}

void RectTransform::SetAnchoredPosition(const Vec2& v) {
    Sync();
    if (anchoredPosition_ == v) return;
    anchoredPosition_ = v;
    ApplyLocalPosition();
    ++version_;
}

void RectTransform::SetAnchoredPosition3D(const Vec3& v) {
    Sync();
    anchoredPosition_ = {v.x, v.y};
    const Vec2 p = AnchorReference() + anchoredPosition_;
    applying_ = true;
    SetLocalPosition({p.x, p.y, v.z});
    applying_ = false;
    ++version_;
}

void RectTransform::SetSizeDelta(const Vec2& v) {
    Sync();
    if (sizeDelta_ == v) return;
    sizeDelta_ = v;
    RectChanged(true);
}

Vec2 RectTransform::offsetMin() const {
    Sync();
    return anchoredPosition_ - sizeDelta_ * pivot_;
}

Vec2 RectTransform::offsetMax() const {
    Sync();
    return anchoredPosition_ + sizeDelta_ * (Vec2(1.f) - pivot_);
}

void RectTransform::SetOffsetMin(const Vec2& v) {
    const Vec2 d = v - offsetMin();
    const Vec2 pos = anchoredPosition_ + d * (Vec2(1.f) - pivot_);
    SetSizeDelta(sizeDelta_ - d);
    SetAnchoredPosition(pos);
}

void RectTransform::SetOffsetMax(const Vec2& v) {
    const Vec2 d = v - offsetMax();
    const Vec2 pos = anchoredPosition_ + d * pivot_;
    SetSizeDelta(sizeDelta_ + d);
    SetAnchoredPosition(pos);
}

Rect RectTransform::rect() const {
    Sync();
    const Vec2 s = ParentRectOrZero().size() * (anchorMax_ - anchorMin_) + sizeDelta_;
    return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

void RectTransform::GetLocalCorners(Vec3 out[4]) const {
    const Rect r = rect();
    out[0] = {r.xMin(), r.yMin(), 0};
    out[1] = {r.xMin(), r.yMax(), 0};
    out[2] = {r.xMax(), r.yMax(), 0};
    out[3] = {r.xMax(), r.yMin(), 0};
}

void RectTransform::GetWorldCorners(Vec3 out[4]) const {
    GetLocalCorners(out);
    const Mat4 m = localToWorldMatrix();
    for (int i = 0; i < 4; ++i) out[i] = Vec3(m * Vec4(out[i], 1.f));
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int i = static_cast<int>(axis);
    const Vec2 parentSize = ParentRectOrZero().size();
    Vec2 sd = sizeDelta();
    sd[i] = size - parentSize[i] * (anchorMax_[i] - anchorMin_[i]);
    SetSizeDelta(sd);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    Sync();
    const int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    const bool farEdge = (edge == Edge::Top || edge == Edge::Right);
    const float anchor = farEdge ? 1.f : 0.f;
    anchorMin_[axis] = anchor;
    anchorMax_[axis] = anchor;
    sizeDelta_[axis] = size;
    anchoredPosition_[axis] = farEdge ? -inset - size * (1.f - pivot_[axis]) : inset + size * pivot_[axis];
    ApplyLocalPosition();
    RectChanged(true);
}

}  // namespace engine
