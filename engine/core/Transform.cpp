/*
 * Stores placement relative to the parent and derives world matrices and rotation from the parent
 * chain on demand, caching them until something above or here changes. World-space setters convert
 * their input into the parent's space and go through the local setters, which drop the caches of
 * the subtree and then send OnTransformChanged. Hierarchy edits move the owning unique_ptr between
 * sibling lists, so ownership, the parent link and the scene link have to change together.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"

namespace engine {

// Returns the vector that owns the object. SetParent clears scene_ on an object that gets a
// parent, so the parent has to be tested first.
std::vector<std::unique_ptr<GameObject>>& Transform::SiblingList(GameObject* go) {
    if (go->parent_) return go->parent_->children_;
    return go->scene_->roots_;
}

// ---- world placement ----

Mat4 Transform::localToWorldMatrix() const {
    if (!localToWorldValid_) {
        // Applied right to left: scale, rotation, translation. With scale 2, no rotation and
        // position (5,0,0), the local point (1,0,0) becomes (7,0,0).
        Mat4 local = glm::translate(Mat4(1.f), localPosition_) * glm::mat4_cast(localRotation_) *
                     glm::scale(Mat4(1.f), localScale_);
        if (Transform* p = parent())
            localToWorld_ = p->localToWorldMatrix() * local;
        else
            localToWorld_ = local;
        localToWorldValid_ = true;
    }
    return localToWorld_;
}
Mat4 Transform::worldToLocalMatrix() const {
    if (!worldToLocalValid_) {
        // Building the inverse also validates the forward matrix, which is why InvalidateWorld can
        // leave worldToLocalValid_ out of its early exit. Scales up the chain must be nonzero, as
        // a matrix with a zero scale has no inverse.
        worldToLocal_ = glm::inverse(localToWorldMatrix());
        worldToLocalValid_ = true;
    }
    return worldToLocal_;
}

void Transform::InvalidateWorld(bool always) {
    // Matrix and rotation are cached independently, so either one being valid means that
    // descendants may hold values built on it.
    if (!localToWorldValid_ && !rotationValid_ && !always) return;
    localToWorldValid_ = false;
    worldToLocalValid_ = false;
    rotationValid_ = false;
    if (GameObject* go = gameObject())
        for (const auto& child : go->children_)
            if (Transform* t = child->transform()) t->InvalidateWorld();
}

Vec3 Transform::position() const {
    if (Transform* p = parent()) return p->TransformPoint(localPosition_);
    return localPosition_;
}
Quat Transform::rotation() const {
    // Kept at a root too: a cache is only valid under valid ones (see InvalidateWorld).
    if (!rotationValid_) {
        Transform* p = parent();
        rotation_ = p ? p->rotation() * localRotation_ : localRotation_;
        rotationValid_ = true;
    }
    return rotation_;
}
Vec3 Transform::lossyScale() const {
    // Multiplies per axis and ignores rotation: parent (2,1,1) and local (3,1,1) give (6,1,1).
    if (Transform* p = parent()) return p->lossyScale() * localScale_;
    return localScale_;
}
void Transform::SetPosition(const Vec3& p) {
    if (Transform* parentT = parent())
        SetLocalPosition(parentT->InverseTransformPoint(p));
    else
        SetLocalPosition(p);
}
void Transform::SetRotation(const Quat& q) {
    if (Transform* p = parent())
        SetLocalRotation(glm::normalize(glm::inverse(p->rotation()) * q));
    else
        SetLocalRotation(q);
}
void Transform::SetPositionAndRotation(const Vec3& p, const Quat& q) {
    SetPosition(p);
    SetRotation(q);
}

// The fourth component decides whether translation counts: 1 for points, 0 for vectors. With scale
// 2 at (5,0,0) and no rotation, (1,0,0) maps to (7,0,0) as a point, (2,0,0) as a vector and
// (1,0,0) as a direction.
Vec3 Transform::TransformPoint(const Vec3& p) const { return Vec3(localToWorldMatrix() * Vec4(p, 1.f)); }
Vec3 Transform::InverseTransformPoint(const Vec3& p) const { return Vec3(worldToLocalMatrix() * Vec4(p, 1.f)); }
Vec3 Transform::TransformDirection(const Vec3& d) const { return rotation() * d; }
Vec3 Transform::InverseTransformDirection(const Vec3& d) const { return glm::inverse(rotation()) * d; }
Vec3 Transform::TransformVector(const Vec3& v) const { return Vec3(localToWorldMatrix() * Vec4(v, 0.f)); }
Vec3 Transform::InverseTransformVector(const Vec3& v) const { return Vec3(worldToLocalMatrix() * Vec4(v, 0.f)); }

// The local variant turns delta by the world rotation but does not scale it, so the object moves
// by delta's own length in world units.
void Transform::Translate(const Vec3& delta, bool worldSpace) {
    if (worldSpace)
        SetPosition(position() + delta);
    else
        SetPosition(position() + TransformDirection(delta));
}
// Multiplying on the left turns about the world axes, on the right about the object's own axes.
void Transform::Rotate(const Vec3& euler, bool worldSpace) {
    const Quat r = math::Euler(euler);
    if (worldSpace)
        SetRotation(r * rotation());
    else
        SetLocalRotation(glm::normalize(localRotation_ * r));
}
void Transform::RotateAround(const Vec3& point, const Vec3& axis, float degrees) {
    const Quat r = math::AngleAxis(degrees, axis);
    // Turns the offset from the pivot, then adds the pivot back: 180 degrees about Y around the
    // origin takes (1,0,0) to (-1,0,0), up to rounding.
    SetPosition(point + r * (position() - point));
    SetRotation(r * rotation());
}
void Transform::LookAt(const Vec3& target, const Vec3& up) {
    const Vec3 d = target - position();
    // A target at the object's own position gives no direction, so the rotation stays as it was.
    if (glm::length(d) > 1e-8f) SetRotation(math::LookRotation(d, up));
}

// Writes the fields directly, so OnTransformChanged is not sent.
void Transform::CopyPlacementFrom(const Transform& other) {
    localPosition_ = other.localPosition_;
    localRotation_ = other.localRotation_;
    localScale_ = other.localScale_;
    InvalidateWorld(true);
}

// ---- hierarchy ----

Transform* Transform::parent() const {
    GameObject* p = gameObject()->parent_;
    return p ? p->transform() : nullptr;
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (Transform* p = t->parent()) t = p;
    return const_cast<Transform*>(t);
}

// The walk starts at this transform, so it counts as its own child; SetParent relies on that to
// refuse parenting an object to itself.
bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parent())
        if (t == other) return true;
    return false;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    GameObject* go = gameObject();
    // Setting the same parent again keeps the sibling order and sends no notices.
    if (newParent == parent()) return;
    // A cycle would make upward walks such as root() run forever.
    if (newParent && newParent->IsChildOf(this)) {
        Log::Error("core", Str("Cannot make '", go->name(), "' a child of its own descendant"));
        return;
    }
    // World values, active state and scene are read while the old links still hold, because they
    // depend on the old parent chain.
    const Vec3 worldPos = position();
    const Quat worldRot = rotation();
    const Vec3 worldScale = lossyScale();
    const bool wasActive = go->activeInHierarchy();
    Scene* scene = go->scene();
    GameObject* oldParent = go->parent_;

    auto& from = SiblingList(go);
    auto it =
        std::find_if(from.begin(), from.end(), [go](const std::unique_ptr<GameObject>& p) { return p.get() == go; });
    if (it == from.end()) return;
    // Ownership is taken out before the erase; erasing a filled unique_ptr would delete the
    // object.
    std::unique_ptr<GameObject> owned = std::move(*it);
    from.erase(it);

    if (newParent) {
        GameObject* p = newParent->gameObject();
        go->parent_ = p;
        go->scene_ = nullptr;
        p->children_.push_back(std::move(owned));
    } else {
        go->parent_ = nullptr;
        go->scene_ = scene;
        scene->roots_.push_back(std::move(owned));
    }
    InvalidateWorld();

    if (worldPositionStays) {
        SetRotation(worldRot);
        SetPosition(worldPos);
        const Vec3 ps = newParent ? newParent->lossyScale() : Vec3(1.f);
        // Divides out the new parent's scale: world 6 under a parent of 2 gives local 3. An axis
        // where the parent's scale is 0 gets 0 instead of a division by zero.
        SetLocalScale(Vec3(ps.x != 0 ? worldScale.x / ps.x : 0.f, ps.y != 0 ? worldScale.y / ps.y : 0.f,
                           ps.z != 0 ? worldScale.z / ps.z : 0.f));
    } else {
        Changed();
    }

    if (oldParent) oldParent->transform()->OnChildrenChanged();
    if (newParent) newParent->OnChildrenChanged();
    OnParentChanged();

    // Moving under an inactive parent, or out from under one, can flip the effective state, so the
    // hooks run last, once links and placement are final.
    const bool nowActive = go->activeInHierarchy();
    if (!wasActive && nowActive) World::Activated(go);
    if (wasActive && !nowActive) World::Deactivated(go);
}

int Transform::childCount() const { return static_cast<int>(gameObject()->children_.size()); }

Transform* Transform::GetChild(int index) const {
    const auto& c = gameObject()->children_;
    if (index < 0 || index >= static_cast<int>(c.size())) {
        Log::Error("core",
                   Str("Transform child out of bounds: ", index, " of ", c.size(), " in '", gameObject()->name(), "'"));
        return nullptr;
    }
    return c[static_cast<std::size_t>(index)]->transform();
}

// Takes the first child with a matching name at each level and does not back up to try a later
// sibling of the same name. Empty parts are skipped, so "/a//b" works like "a/b", and an empty
// path returns this transform.
Transform* Transform::Find(std::string_view path) const {
    const Transform* at = this;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        if (part.empty()) continue;
        const Transform* next = nullptr;
        for (const auto& child : at->gameObject()->children_)
            if (child->name() == part) {
                next = child->transform();
                break;
            }
        if (!next) return nullptr;
        at = next;
    }
    return const_cast<Transform*>(at);
}

int Transform::GetSiblingIndex() const {
    GameObject* go = gameObject();
    const auto& list = SiblingList(go);
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == go) return static_cast<int>(i);
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    GameObject* go = gameObject();
    auto& list = SiblingList(go);
    auto it =
        std::find_if(list.begin(), list.end(), [go](const std::unique_ptr<GameObject>& p) { return p.get() == go; });
    if (it == list.end()) return;
    std::unique_ptr<GameObject> owned = std::move(*it);
    list.erase(it);
    // The index refers to the list without this object: moving A to 1 in [A,B,C] inserts into
    // [B,C] and gives [B,A,C]. Values out of range go to the nearest end.
    const int clamped = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + clamped, std::move(owned));
    if (go->parent_) go->parent_->transform()->OnChildrenChanged();
}

// The size is one past the last index; SetSiblingIndex clamps it after taking the object out.
void Transform::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(SiblingList(gameObject()).size())); }

void Transform::DetachChildren() {
    while (childCount() > 0) GetChild(0)->SetParent(nullptr, true);
}

}  // namespace engine
