/*
 * Keeps a rectangle's anchored position and its local position in step, and works out its size
 * from the parent's rect. Setters bring the rect up to date, store the new value, then report
 * through RectChanged when the size may change or PlacementChanged when only the position does;
 * both bump the version and may queue a layout rebuild. Size changes run down through the child
 * rects. The component hooks keep the lists of layout contracts and queue rebuilds when they
 * change.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/LayoutRebuilder.h"

namespace engine {

RectTransform* RectTransform::Create(std::string name, Transform* parent) {
    GameObject* go = GameObject::Create(std::move(name), parent);
    auto* rt = go->AddComponent<RectTransform>();
    // Marked as synced by hand, so no later Sync derives an anchored position from the local one;
    // the new rect sits at anchored position 0 instead.
    rt->synced_ = true;
    rt->knownParent_ = rt->parent();
    rt->anchoredPosition_ = {0, 0};
    rt->ApplyLocalPosition();
    return rt;
}

RectTransform* RectTransform::parentRect() const { return Of(parent()); }

namespace {
// A rect's size depends on its own anchors, pivot and size and on its
// parents' rects up to the first plain transform. Rather than walk them on
// every call, each rect keeps the last one it worked out, tagged with this
// count, which goes up whenever any rect changes size, anchors, pivot or
// parent, or a rect transform comes or goes.
std::uint64_t gRectEpoch = 1;
void RectsChanged() { ++gRectEpoch; }
}  // namespace

RectTransform::RectTransform() {
    isRect_ = true;
    RectsChanged();
}

RectTransform::~RectTransform() { RectsChanged(); }

Rect RectTransform::ParentRectOrZero() const {
    const RectTransform* p = parentRect();
    return p ? p->rect() : Rect();
}

Vec2 RectTransform::AnchorReference() const {
    const Rect pr = ParentRectOrZero();
    // Between anchors that differ, the reference lies at the pivot's fraction: a parent rect from
    // -100 to 100 in x, anchors 0 and 1 and pivot 0.25 give -100 + 200 * 0.25 = -50.
    return pr.min() + pr.size() * (anchorMin_ + (anchorMax_ - anchorMin_) * pivot_);
}

// A rect transform that replaced a plain transform keeps its placement: the
// first time it is looked at, its anchored position is read from the local
// position. After that, a change of parent keeps the anchored position.
void RectTransform::SyncNow() const {
    auto* self = const_cast<RectTransform*>(this);
    if (!synced_) {
        synced_ = true;
        knownParent_ = parent();
        self->DeriveAnchoredPosition();
    } else if (knownParent_ != parent()) {
        // Recorded before the update: RectChanged makes the children ask this rect for its size,
        // and the Sync in rect() would otherwise come back in here.
        knownParent_ = parent();
        self->ApplyLocalPosition();
        self->RectChanged(true);
    }
}

void RectTransform::ApplyLocalPosition() {
    const Vec2 p = AnchorReference() + anchoredPosition_;
    const Vec3 lp = localPosition();
    if (p.x == lp.x && p.y == lp.y) return;
    // While the flag is up OnTransformChanged returns at once, so the anchored position isn't
    // derived again from a value just computed from it.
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
        PlacementChanged();
        return;
    }
    if (knownParent_ != parent()) {
        Sync();  // re-parented: the anchored position is kept
        return;
    }
    DeriveAnchoredPosition();
    PlacementChanged();
}

// Position plays no part in rect(), so cached sizes stay good and the shared count is left alone.
void RectTransform::PlacementChanged() {
    ++version_;
    if (RectTransform* p = parentRect(); p && p->LaysOutChildren()) LayoutRebuilder::MarkLayoutForRebuild(p);
}

void RectTransform::RectChanged(bool /*sizeMayChange*/) {
    // Must come before the children are visited: they place themselves by this rect's size and
    // would otherwise read the stale cached one.
    RectsChanged();
    ++version_;
    LayoutRebuilder::MarkLayoutForRebuild(this);
    for (const auto& child : gameObject()->children())
        if (RectTransform* rt = Of(child->transform())) rt->ParentRectChanged();
}

// A child whose anchors coincide keeps its size, so the walk down stops there. It still has to
// move: anchored at 1 in a parent with pivot 0.5 that grows from 200 to 300 wide, its reference
// goes from 100 to 150.
void RectTransform::ParentRectChanged() {
    Sync();
    ApplyLocalPosition();
    // Only a rect that spans its anchors changes size with its parent.
    if (anchorMin_ != anchorMax_)
        RectChanged(true);
    else
        ++version_;
}

void RectTransform::SetAnchorMin(const Vec2& v) {
    Sync();
    if (anchorMin_ == v) return;
    // The size delta is kept, so the rect resizes: in a parent 200 wide with size delta 100,
    // moving the minimum from 0.5 to 0 while the maximum stays 0.5 takes the width from 100 to
    // 200.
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

// Changes both anchors under a single update, so children and layout don't see a half-changed
// pair.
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
    PlacementChanged();
}

void RectTransform::SetAnchoredPosition3D(const Vec3& v) {
    Sync();
    anchoredPosition_ = {v.x, v.y};
    const Vec2 p = AnchorReference() + anchoredPosition_;
    // ApplyLocalPosition would keep the old z, so the local position is written here, under the
    // same flag.
    applying_ = true;
    SetLocalPosition({p.x, p.y, v.z});
    applying_ = false;
    PlacementChanged();
}

void RectTransform::SetSizeDelta(const Vec2& v) {
    Sync();
    if (sizeDelta_ == v) return;
    sizeDelta_ = v;
    // The local position is that of the pivot, which doesn't depend on the rect's own size, so it
    // needs no update.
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

// Moves the lower-left corner and leaves the upper-right one. With pivot 0.5, position 0 and size
// delta 100, going from -50 to -30 gives d = 20, position 10 and size delta 80, so offsetMax stays
// 50.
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
    // The count starts at 1 and the tag at 0, so a new rect can't take its unfilled cache for a
    // result. Sync runs first because it may raise the count.
    if (cachedEpoch_ == gRectEpoch) return cachedRect_;
    // A parent 200 wide, anchors 0 and 1 and size delta -20 give a width of 180; with pivot 0.5, x
    // is -90.
    const Vec2 s = ParentRectOrZero().size() * (anchorMax_ - anchorMin_) + sizeDelta_;
    cachedRect_ = {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
    cachedEpoch_ = gRectEpoch;
    return cachedRect_;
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
    // Solves the size formula of rect() for the size delta: 300 wide in a parent of 200 with
    // anchors 0 and 0.5 gives 300 - 100 = 200.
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
    // Offsets run from the chosen edge to the pivot: Right with inset 10, size 50 and pivot 0.5
    // gives -10 - 25 = -35. The other axis is left alone.
    anchoredPosition_[axis] = farEdge ? -inset - size * (1.f - pivot_[axis]) : inset + size * pivot_[axis];
    ApplyLocalPosition();
    RectChanged(true);
}

// ---- layout bookkeeping ----

bool RectTransform::LaysOutChildren() const {
    for (const LayoutParts::Controller& c : parts_.controllers)
        if (!c.controlsSelf && c.active()) return true;
    return false;
}

bool RectTransform::HasLayoutController() const {
    for (const LayoutParts::Controller& c : parts_.controllers)
        if (c.active()) return true;
    return false;
}

namespace {
template <class List>
bool Drop(List& list, const Component* c) {
    const auto n = list.size();
    std::erase_if(list, [c](const auto& p) { return p.component == c; });
    return list.size() != n;
}
template <class List>
bool Holds(const List& list, const Component* c) {
    return std::any_of(list.begin(), list.end(), [c](const auto& p) { return p.component == c; });
}
}  // namespace

void RectTransform::OnComponentChanged(Component* component, ComponentChange change) {
    if (component == this) {
        RectsChanged();
        // This rect transform just replaced a plain one: its parent's layout gains a child.
        if (RectTransform* p = parentRect()) p->OnChildrenChanged();
        LayoutRebuilder::MarkLayoutForRebuild(this);
        return;
    }
    bool layout = false;
    switch (change) {
        case ComponentChange::Added:
            // The one cast per component: the layout reads these lists from here on.
            if (auto* e = dynamic_cast<ILayoutElement*>(component)) {
                parts_.elements.push_back({component, e});
                layout = true;
            }
            if (auto* c = dynamic_cast<ILayoutController*>(component)) {
                // controlsSelf() is read on adding and stored; LaysOutChildren works from that
                // stored answer.
                parts_.controllers.push_back({{component, c}, c->controlsSelf()});
                layout = true;
            }
            if (auto* i = dynamic_cast<ILayoutIgnorer*>(component)) {
                parts_.ignorers.push_back({component, i});
                layout = true;
            }
            break;
        case ComponentChange::Changed:
            // Disabled components stay in the lists, where active() filters them out, so a change
            // needs only a rebuild.
            layout = Holds(parts_.elements, component) || Holds(parts_.controllers, component) ||
                     Holds(parts_.ignorers, component);
            break;
        case ComponentChange::Removed: {
            // One component may sit in several lists, so all three drops run before the results
            // are combined; joining the calls with || would skip the later ones.
            const bool e = Drop(parts_.elements, component);
            const bool c = Drop(parts_.controllers, component);
            const bool i = Drop(parts_.ignorers, component);
            layout = e || c || i;
            break;
        }
    }
    if (layout) LayoutRebuilder::MarkLayoutForRebuild(this);
}

void RectTransform::OnChildrenChanged() {
    if (LaysOutChildren()) LayoutRebuilder::MarkLayoutForRebuild(this);
}

void RectTransform::OnParentChanged() {
    // Drops cached sizes, which may depend on the old parent. The local position follows at the
    // next Sync, which finds knownParent_ out of date.
    RectsChanged();
    LayoutRebuilder::MarkLayoutForRebuild(this);
    LayoutRebuilder::Wake();
}

void RectTransform::OnActiveChanged() {
    if (!gameObject()->activeSelf()) return;
    LayoutRebuilder::MarkLayoutForRebuild(this);
    LayoutRebuilder::Wake();
}

}  // namespace engine
