// RectTransform: the placement of an interface element as a rectangle inside
// its parent's rectangle: anchors (normalised points of the parent rect), a
// pivot (normalised point of its own rect), the anchored position (pivot
// relative to the anchor reference point) and the size delta (size beyond the
// span of the anchors). The anchored position is what is kept; the local
// position follows it whenever the parent's rect or the parent changes, and
// setting the local position directly moves the anchored position with it.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/ui/Rect.h"

namespace engine {

class ILayoutElement;
class ILayoutController;
class ILayoutIgnorer;

// The layout contracts of the components on one object, found once when a
// component is added (never by a cast while laying out).
struct LayoutParts {
    template <class I>
    struct Part {
        Component* component;
        I* part;
        bool active() const { return component->IsAlive() && component->enabled(); }
    };
    struct Controller : Part<ILayoutController> {
        bool controlsSelf;  // sizes its own rect (a fitter) rather than placing children
    };
    std::vector<Part<ILayoutElement>> elements;
    std::vector<Controller> controllers;
    std::vector<Part<ILayoutIgnorer>> ignorers;
};

class RectTransform : public Transform {
public:
    RectTransform();
    ~RectTransform() override;

    // The transform as a rect transform, or null when it is a plain one.
    static RectTransform* Of(Transform* t) { return t && t->isRect() ? static_cast<RectTransform*>(t) : nullptr; }
    static const RectTransform* Of(const Transform* t) {
        return t && t->isRect() ? static_cast<const RectTransform*>(t) : nullptr;
    }

    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left, Right, Top, Bottom };

    // A new object with a rect transform under the parent (or a scene root).
    static RectTransform* Create(std::string name, Transform* parent = nullptr);

    const Vec2& anchorMin() const {
        Sync();
        return anchorMin_;
    }
    const Vec2& anchorMax() const {
        Sync();
        return anchorMax_;
    }
    const Vec2& pivot() const {
        Sync();
        return pivot_;
    }
    const Vec2& anchoredPosition() const {
        Sync();
        return anchoredPosition_;
    }
    const Vec2& sizeDelta() const {
        Sync();
        return sizeDelta_;
    }
    Vec3 anchoredPosition3D() const {
        Sync();
        return {anchoredPosition_, localPosition().z};
    }
    void SetAnchorMin(const Vec2& v);
    void SetAnchorMax(const Vec2& v);
    void SetAnchors(const Vec2& min, const Vec2& max);
    void SetPivot(const Vec2& v);
    void SetAnchoredPosition(const Vec2& v);
    void SetAnchoredPosition3D(const Vec3& v);
    void SetSizeDelta(const Vec2& v);

    // Corners of the rect relative to the anchor corners.
    Vec2 offsetMin() const;
    Vec2 offsetMax() const;
    void SetOffsetMin(const Vec2& v);
    void SetOffsetMax(const Vec2& v);

    // The rect in local space (origin at the pivot).
    Rect rect() const;
    Vec2 size() const { return rect().size(); }
    // Corners in local or world space: bottom-left, top-left, top-right, bottom-right.
    void GetLocalCorners(Vec3 out[4]) const;
    void GetWorldCorners(Vec3 out[4]) const;

    // Makes the rect this size along the axis, keeping the anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors to one parent edge and places the rect inset from it.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // The parent's rect transform, or null when the parent is a plain transform.
    RectTransform* parentRect() const;
    // Bumped whenever the rect's size or placement in its parent changes.
    unsigned version() const { return version_; }

    void OnTransformChanged() override;

    // Layout: the contracts on this object, in component order.
    const LayoutParts& layoutParts() const { return parts_; }
    // An enabled controller here places the children (a layout group).
    bool LaysOutChildren() const;
    // Any enabled controller here (a layout group or a fitter).
    bool HasLayoutController() const;

    void OnComponentChanged(Component* component, ComponentChange change) override;
    void OnChildrenChanged() override;
    void OnParentChanged() override;
    void OnActiveChanged() override;

private:
    friend class LayoutRebuilder;
    // The placement in the parent moved: a layout group on the parent drives it.
    void PlacementChanged();
    // Cheap when nothing moved it: every getter asks.
    void Sync() const {
        const GameObject* p = gameObject()->parentObject();
        if (!synced_ || knownParent_ != (p ? p->transform() : nullptr)) SyncNow();
    }
    void SyncNow() const;
    void ApplyLocalPosition();
    void DeriveAnchoredPosition();
    void RectChanged(bool sizeMayChange);
    void ParentRectChanged();
    Vec2 AnchorReference() const;
    Rect ParentRectOrZero() const;

    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 anchoredPosition_{0, 0};
    Vec2 sizeDelta_{100, 100};
    unsigned version_ = 0;
    // The last rect worked out, good while no rect anywhere has changed size
    // or parent since (see RectTransform.cpp).
    mutable Rect cachedRect_;
    mutable std::uint64_t cachedEpoch_ = 0;
    mutable bool synced_ = false;
    mutable const Transform* knownParent_ = nullptr;
    bool applying_ = false;
    LayoutParts parts_;
    bool layoutQueued_ = false;        // waiting in the layout rebuilder's queue
    std::uint32_t layoutBuiltIn_ = 0;  // the rebuilder's pass that last laid this root out
};

}  // namespace engine
