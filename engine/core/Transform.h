// Transform: local placement (position, rotation, scale) in the parent's space,
// world placement derived from the parent chain, and the hierarchy queries.
// The hierarchy itself is owned by GameObject; the transform gives its view.
#pragma once
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Transform : public Component {
public:
    bool ReceivesHooks() const override { return false; }

    // Local placement.
    const Vec3& localPosition() const { return localPosition_; }
    const Quat& localRotation() const { return localRotation_; }
    const Vec3& localScale() const { return localScale_; }
    void SetLocalPosition(const Vec3& p) {
        localPosition_ = p;
        Changed();
    }
    void SetLocalRotation(const Quat& q) {
        localRotation_ = q;
        Changed();
    }
    void SetLocalScale(const Vec3& s) {
        localScale_ = s;
        Changed();
    }
    Vec3 localEulerAngles() const { return math::EulerAngles(localRotation_); }
    void SetLocalEulerAngles(const Vec3& e) { SetLocalRotation(math::Euler(e)); }

    // World placement.
    Vec3 position() const;
    Quat rotation() const;
    Vec3 lossyScale() const;
    Vec3 eulerAngles() const { return math::EulerAngles(rotation()); }
    void SetPosition(const Vec3& p);
    void SetRotation(const Quat& q);
    void SetEulerAngles(const Vec3& e) { SetRotation(math::Euler(e)); }
    void SetPositionAndRotation(const Vec3& p, const Quat& q);

    Mat4 localToWorldMatrix() const;
    Mat4 worldToLocalMatrix() const;
    Vec3 TransformPoint(const Vec3& p) const;
    Vec3 InverseTransformPoint(const Vec3& p) const;
    Vec3 TransformDirection(const Vec3& d) const;
    Vec3 InverseTransformDirection(const Vec3& d) const;
    Vec3 TransformVector(const Vec3& v) const;
    Vec3 InverseTransformVector(const Vec3& v) const;
    Vec3 forward() const { return rotation() * math::Forward(); }
    Vec3 up() const { return rotation() * math::Up(); }
    Vec3 right() const { return rotation() * math::Right(); }

    void Translate(const Vec3& delta, bool worldSpace = false);
    void Rotate(const Vec3& eulerDegrees, bool worldSpace = false);
    void RotateAround(const Vec3& point, const Vec3& axis, float degrees);
    void LookAt(const Vec3& target, const Vec3& up = math::Up());

    // Hierarchy.
    Transform* parent() const;
    Transform* root() const;
    // Re-parents; worldPositionStays keeps the world placement (else the local one).
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const;
    Transform* GetChild(int index) const;
    // Child by name, or by a slash path of names ("a/b/c"); inactive ones too.
    Transform* Find(std::string_view path) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const Transform* other) const;
    void DetachChildren();

    // Called when the local placement changes (rect transforms relayout).
    virtual void OnTransformChanged() {}

    // Notices for transforms that keep state derived from the hierarchy and
    // the components (rect transforms queue their layout). Each is called
    // after the change.
    enum class ComponentChange : std::uint8_t {
        Added,    // attached to this object
        Changed,  // enabled, disabled or destroyed (it still counts as present until removed)
        Removed,  // about to be deleted
    };
    virtual void OnComponentChanged(Component* /*component*/, ComponentChange /*change*/) {}
    // A child was added, removed, reordered, activated, deactivated or destroyed.
    virtual void OnChildrenChanged() {}
    // This object moved to another parent.
    virtual void OnParentChanged() {}
    // This object's own active flag changed.
    virtual void OnActiveChanged() {}

    // True for the rect transforms of interface elements: lets their code
    // reach them from a Transform without a cast through the type system.
    bool isRect() const { return isRect_; }
    // Copies the placement of another transform (used when a rect transform
    // replaces a plain one).
    void CopyPlacementFrom(const Transform& other);

protected:
    bool isRect_ = false;

private:
    static std::vector<std::unique_ptr<GameObject>>& SiblingList(GameObject* go);
    void Changed() {
        InvalidateWorld();
        OnTransformChanged();
    }
    // Forgets the cached world matrices and rotation of this transform and
    // everything under it. A transform whose cache is invalid has every
    // descendant's invalid too (each is only computed after its parent's), so
    // the walk stops at the first one whose caches are all invalid.
    // `always` walks on even from an invalid transform (a replacement
    // transform starts invalid while its children may still hold caches).
    void InvalidateWorld(bool always = false);
    Vec3 localPosition_{0, 0, 0};
    Quat localRotation_{1, 0, 0, 0};
    Vec3 localScale_{1, 1, 1};
    // World matrices and rotation computed on first use since the last change of this
    // transform or of an ancestor; the same arithmetic as computing them
    // afresh, so results do not depend on when they were asked for.
    mutable Mat4 localToWorld_{1.f};
    mutable Mat4 worldToLocal_{1.f};
    mutable Quat rotation_{1, 0, 0, 0};
    mutable bool localToWorldValid_ = false;
    mutable bool worldToLocalValid_ = false;
    mutable bool rotationValid_ = false;
};

}  // namespace engine
