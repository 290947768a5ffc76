/*
 * Builds and maintains the object tree: each object owns its children and components, and a root
 * is owned by its scene's root list. Structural changes are made here first, then reported to the
 * transforms and to World. Only a root stores its scene, so lookups climb the parents. The
 * transform is the first component in the list, and transform_ is a plain pointer to it.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine {

// The transform goes straight into slot 0 without AttachComponent, so World::ComponentAdded is not
// called for it.
GameObject::GameObject(std::string name) : name_(std::move(name)) {
    auto t = std::make_unique<Transform>();
    t->gameObject_ = this;
    transform_ = t.get();
    components_.push_back(std::move(t));
}

GameObject::~GameObject() {
    // Children first, then components, so that nothing outlives its owner.
    children_.clear();
    components_.clear();
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
    auto owned = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
    GameObject* go = owned.get();
    if (parent) {
        GameObject* p = parent->gameObject();
        go->parent_ = p;
        // scene_ stays null for a child; scene() finds it through the root.
        p->children_.push_back(std::move(owned));
        parent->OnChildrenChanged();
    } else {
        Scene* scene = SceneManager::GetActiveScene();
        go->scene_ = scene;
        scene->roots_.push_back(std::move(owned));
    }
    return go;
}

bool GameObject::activeInHierarchy() const {
    for (const GameObject* go = this; go; go = go->parent_)
        if (!go->activeSelf_) return false;
    return true;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active || !IsAlive()) return;
    // Taken before the flag changes, to compare with the state after. Under an inactive parent
    // both are false, so the flag flips but World hears nothing.
    const bool wasActive = activeInHierarchy();
    activeSelf_ = active;
    const bool nowActive = activeInHierarchy();
    transform_->OnActiveChanged();
    if (parent_) parent_->transform_->OnChildrenChanged();
    if (!wasActive && nowActive) World::Activated(this);
    if (wasActive && !nowActive) World::Deactivated(this);
}

Scene* GameObject::scene() const {
    const GameObject* go = this;
    while (go->parent_) go = go->parent_;
    return go->scene_;
}

void GameObject::AttachComponent(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    // The owner is set and the component stored before anyone is told, so both calls below see it
    // in place.
    raw->gameObject_ = this;
    components_.push_back(std::move(c));
    transform_->OnComponentChanged(raw, Transform::ComponentChange::Added);
    World::ComponentAdded(raw);
}

void GameObject::ReplaceTransform(std::unique_ptr<Transform> t) {
    t->gameObject_ = this;
    // The old transform still has to exist here: the assignment to slot 0 below frees it.
    // transform_ is repointed before that, so it never refers to a freed transform.
    t->CopyPlacementFrom(*transform_);
    transform_->MarkDestroyed();
    transform_ = t.get();
    components_[0] = std::move(t);
    // The new transform learns of the components already here.
    for (std::size_t i = 1; i < components_.size(); ++i)
        transform_->OnComponentChanged(components_[i].get(), Transform::ComponentChange::Added);
}

void GameObject::Destroy(Object* target) {
    if (!target) return;
    World::QueueDestroy(target);
}

void GameObject::DestroyImmediate(Object* target) {
    if (!target) return;
    World::DestroyNow(target);
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    GameObject* found = nullptr;
    for (Scene* scene : {SceneManager::GetActiveScene(), SceneManager::PersistentScene()}) {
        for (GameObject* root : scene->GetRootGameObjects()) {
            // Returning false stops the descent below this object, but Visit still goes on to its
            // siblings; the !found test keeps them from replacing the first match.
            root->Visit(false, [&](const GameObject* go) {
                if (!found && go->IsAlive() && go->tag_ == tag) found = const_cast<GameObject*>(go);
                return found == nullptr;
            });
            if (found) return found;
        }
    }
    return nullptr;
}

void GameObject::DontDestroyOnLoad(GameObject* object) {
    if (!object || !object->IsAlive()) return;
    if (object->parent_) {
        Log::Warning("core", Str("DontDestroyOnLoad only works for root objects: ", object->name_));
        return;
    }
    Scene* from = object->scene_;
    Scene* to = SceneManager::PersistentScene();
    // Already in the persistent scene means nothing to do, so calling this twice is harmless. It
    // also ensures that the two root lists below differ, and the push_back cannot invalidate the
    // iterator.
    if (from == to || !from) return;
    auto it = std::find_if(from->roots_.begin(), from->roots_.end(),
                           [object](const std::unique_ptr<GameObject>& r) { return r.get() == object; });
    if (it == from->roots_.end()) return;
    // Ownership moves first, leaving a null entry behind; the erase then removes only that entry
    // and does not delete the object.
    to->roots_.push_back(std::move(*it));
    from->roots_.erase(it);
    object->scene_ = to;
}

}  // namespace engine
