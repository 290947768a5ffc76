/*
 * Tracks enabled components and drives their hooks from waking to deletion. Attaching or
 * activating leads to Awake and OnEnable, at once or when the outermost build scope closes;
 * RunStart then calls Start, and the update phases visit started components. Queued destruction
 * marks its target immediately and deletes it in Flush, while DestroyNow does both before
 * returning. All of this shares one static State, and hooks may change it or the object tree in
 * the middle of a walk, so the walks use snapshots, handles or indices and check again after
 * hooks.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <exception>
#include <vector>

#include "engine/core/Assert.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

// A live component's slot_ is its index in live, and holes counts the null entries there; the two
// have to be kept in step.
struct State {
    std::vector<Component*> live;  // enabled components of active objects, with holes
    std::size_t holes = 0;
    std::vector<Ref<Component>> toStart;
    int buildDepth = 0;
    std::vector<Ref<GameObject>> builtRoots;
    // The life record outlives the target, so Flush can tell that the memory is gone without
    // touching the pointer.
    struct Doomed {
        Object* target;
        std::shared_ptr<ObjectLife> life;
    };
    std::vector<Doomed> doomed;
};
State& S() {
    static State s;
    return s;
}

// A hook that throws is logged; the frame goes on.
template <class F>
void Guard(Component* c, const char* hook, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Log::Error("core", Str("exception in ", hook, " of '", c->name(), "': ", e.what()));
    } catch (...) {
        Log::Error("core", Str("unknown exception in ", hook, " of '", c->name(), "'"));
    }
}

// Pre-order list of the objects of a tree (snapshot, so hooks may change it).
void Collect(GameObject* go, std::vector<Ref<GameObject>>& out, bool onlyActiveSelf) {
    // The parent goes in before its children, so hooks run from the top down. With onlyActiveSelf
    // an inactive child cuts off its whole branch, but the starting object is added unchecked.
    out.emplace_back(go);
    for (const auto& child : go->children())
        if (!onlyActiveSelf || child->activeSelf()) Collect(child.get(), out, onlyActiveSelf);
}

// A weak handle that stays valid while the target's memory does, even once it
// is marked destroyed: the destroy hooks still have to reach marked objects.
template <class T>
class Held {
public:
    explicit Held(T* target) : ptr_(target), life_(target->Life()) {}
    // Reads just the shared life record, so asking is valid even after the target was deleted.
    T* get() const { return life_->freed ? nullptr : ptr_; }

private:
    T* ptr_;
    std::shared_ptr<ObjectLife> life_;
};

// Sets marks only: no hooks run and nothing is deleted.
void MarkTree(GameObject* go) {
    go->MarkDestroyed();
    for (const auto& c : go->components()) c->MarkDestroyed();
    for (const auto& child : go->children()) MarkTree(child.get());
}

}  // namespace

// Hooks are private to Component; World is its friend and reaches them here.
struct Hooks {
    static void Enable(Component* c) {
        State& s = S();
        c->live_ = true;
        // The slot is the index the push is about to fill: with 5 entries it is 5. State is
        // complete before OnEnable runs, so a hook that disables its own component finds a valid
        // slot.
        c->slot_ = static_cast<int>(s.live.size());
        s.live.push_back(c);
        // Start runs once in a component's life, so enabling it again after that does not queue
        // it.
        if (!c->started_) s.toStart.emplace_back(c);
        Guard(c, "OnEnable", [c] { c->OnEnable(); });
    }
    static void Disable(Component* c) {
        State& s = S();
        c->live_ = false;
        // Reset can empty the list while components still hold old slots, so range and identity
        // are both checked. The entry is nulled rather than erased, which keeps the other slots
        // and a running ForLive loop correct.
        if (c->slot_ >= 0 && c->slot_ < static_cast<int>(s.live.size()) && s.live[c->slot_] == c) {
            s.live[c->slot_] = nullptr;
            ++s.holes;
        }
        c->slot_ = -1;
        Guard(c, "OnDisable", [c] { c->OnDisable(); });
    }
    static void Wake(Component* c) {
        if (!c->ReceivesHooks()) return;
        GameObject* go = c->gameObject();
        if (!c->awoken_) {
            // Set before the call, so a nested wake from inside Awake does not run it a second
            // time. Awake does not depend on enabled_; OnEnable does.
            c->awoken_ = true;
            Guard(c, "Awake", [c] { c->Awake(); });
        }
        // Awake may have destroyed, disabled or deactivated its own component or object, so
        // everything is tested afresh.
        if (c->IsAlive() && go->activeInHierarchy() && c->enabled_ && !c->live_) Enable(c);
    }
    static void WakeTree(GameObject* root) {
        std::vector<Ref<GameObject>> objects;
        Collect(root, objects, true);
        for (auto& ref : objects) {
            GameObject* go = ref.get();
            if (!go || !go->activeInHierarchy()) continue;
            // Walks by index and rereads the size, because a hook may attach components and make
            // the vector reallocate.
            for (std::size_t i = 0; i < go->components().size(); ++i) {
                Component* c = go->components()[i].get();
                if (c->IsAlive()) Wake(c);
                if (!go->IsAlive() || !go->activeInHierarchy()) break;
            }
        }
    }
    // OnDisable for every live component of a tree that just went inactive,
    // and its routines stop. Hooks may destroy objects and components at once,
    // so the walk holds weak handles and re-checks them after every hook.
    static void SleepTree(GameObject* root, bool all) {
        // With all set, branches that are switched off themselves are visited too and the activity
        // tests are skipped.
        std::vector<Held<GameObject>> objects;
        CollectHeld(root, objects, !all);
        for (auto& held : objects) {
            GameObject* go = held.get();
            if (!go || (!all && go->activeInHierarchy())) continue;
            for (auto& hc : HoldComponents(go)) {
                Component* c = hc.get();
                if (!c) continue;
                if (c->live_) Disable(c);
                // OnDisable may have deleted the component, so the pointer is fetched again before
                // its routines are touched.
                if (!(c = hc.get())) continue;
                if (c->hasRoutines_) RoutineScheduler::StopAll(c);
                // A hook may also switch the object back on; its remaining components then stay
                // live.
                if (!held.get() || (!all && go->activeInHierarchy())) break;
            }
        }
    }
    static void CollectHeld(GameObject* go, std::vector<Held<GameObject>>& out, bool onlyActiveSelf) {
        out.emplace_back(go);
        for (const auto& child : go->children())
            if (!onlyActiveSelf || child->activeSelf()) CollectHeld(child.get(), out, onlyActiveSelf);
    }
    // A copy of the list as handles, so hooks may add or remove components during the walk.
    static std::vector<Held<Component>> HoldComponents(GameObject* go) {
        std::vector<Held<Component>> out;
        out.reserve(go->components().size());
        for (const auto& c : go->components()) out.emplace_back(c.get());
        return out;
    }
    static void DestroyHooks(GameObject* root) {
        std::vector<Held<GameObject>> objects;
        // Inactive branches are included, since their components may have been awake earlier and
        // are still owed OnDestroy.
        CollectHeld(root, objects, false);
        for (auto& held : objects) {
            GameObject* go = held.get();
            if (!go) continue;
            for (auto& hc : HoldComponents(go)) {
                Component* c = hc.get();
                if (!c) continue;
                if (c->live_) Disable(c);
                if (!(c = hc.get())) continue;
                if (c->hasRoutines_) RoutineScheduler::StopAll(c);
                if (c->awoken_) {
                    // Cleared before the call, so OnDestroy runs at most once even if the hook
                    // destroys the object again. Components that were never awake get no
                    // OnDestroy.
                    c->awoken_ = false;
                    Guard(c, "OnDestroy", [c] { c->OnDestroy(); });
                }
                if (!held.get()) break;
            }
        }
    }
    static void DestroyComponent(Component* c) {
        if (c->live_) Disable(c);
        if (c->hasRoutines_) RoutineScheduler::StopAll(c);
        if (c->awoken_) {
            c->awoken_ = false;
            Guard(c, "OnDestroy", [c] { c->OnDestroy(); });
        }
        c->MarkDestroyed();
        GameObject* go = c->gameObject();
        auto& list = go->components_;
        auto it =
            std::find_if(list.begin(), list.end(), [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
        if (it != list.end()) {
            // Sent before the erase, while the component pointer can still be used.
            go->transform()->OnComponentChanged(c, Transform::ComponentChange::Removed);
            list.erase(it);
        }
    }
    static void DestroyObject(GameObject* go) {
        Held<GameObject> held(go);
        DestroyHooks(go);
        if (!held.get()) return;  // a hook destroyed it at once
        // Marking follows the hooks, so on the DestroyNow path OnDisable and OnDestroy still see a
        // tree that this call has not marked.
        MarkTree(go);
        GameObject* parent = go->parent_;
        auto& list = parent ? parent->children_ : go->scene_->roots_;
        auto it = std::find_if(list.begin(), list.end(),
                               [go](const std::unique_ptr<GameObject>& p) { return p.get() == go; });
        if (it != list.end()) {
            // Taken out of the list before deletion, so destructors meet a sibling list that no
            // longer holds the object. The parent is told after the object is gone.
            std::unique_ptr<GameObject> owned = std::move(*it);
            list.erase(it);
            owned.reset();
            if (parent) parent->transform()->OnChildrenChanged();
        }
    }
    static void Start(Component* c) {
        // Set first, so a Start that throws is not repeated and the component still receives
        // updates.
        c->started_ = true;
        Guard(c, "Start", [c] { c->Start(); });
    }
    static bool Started(Component* c) { return c->started_; }
    static void SetSlot(Component* c, int slot) { c->slot_ = slot; }
    static bool Live(Component* c) { return c->live_; }
    static bool Awoken(Component* c) { return c->awoken_; }
};

void World::ComponentAdded(Component* c) {
    if (S().buildDepth > 0) {
        // The tree being built wakes as a whole when the scope closes.
        S().builtRoots.emplace_back(c->gameObject());
        return;
    }
    // A component on an inactive object is left alone here; WakeTree picks it up once the object
    // becomes active.
    if (c->gameObject()->activeInHierarchy()) Hooks::Wake(c);
}

void World::Activated(GameObject* go) {
    if (S().buildDepth > 0) {
        S().builtRoots.emplace_back(go);
        return;
    }
    Hooks::WakeTree(go);
}

// Not deferred by a build scope, unlike activation.
void World::Deactivated(GameObject* go) { Hooks::SleepTree(go, false); }

// The caller must store the enabled flag first, because Wake reads it. On an inactive object or in
// a build scope nothing happens here, and the later wake goes by that flag.
void World::SetEnabled(Component* c, bool enabled) {
    if (!c->ReceivesHooks() || !c->gameObject()->activeInHierarchy() || S().buildDepth > 0) return;
    if (enabled && !Hooks::Live(c)) Hooks::Wake(c);
    if (!enabled && Hooks::Live(c)) Hooks::Disable(c);
}

void World::BeginBuild() { ++S().buildDepth; }

void World::EndBuild() {
    State& s = S();
    QS_ASSERT(s.buildDepth > 0, "a build scope ended that was never begun");
    // Scopes nest: after two begins, the first end leaves depth 1 and returns, and the second
    // reaches 0 and wakes the trees.
    if (--s.buildDepth > 0) return;
    s.buildDepth = 0;
    // Moved out first, because hooks may open new build scopes and fill the list again. An object
    // can be listed several times; awoken_ and live_ keep its hooks from repeating.
    auto roots = std::move(s.builtRoots);
    s.builtRoots.clear();
    for (auto& r : roots)
        if (GameObject* go = r.get(); go && go->activeInHierarchy()) Hooks::WakeTree(go);
}

bool World::Building() { return S().buildDepth > 0; }

void build_scope_detail::Begin() { World::BeginBuild(); }
void build_scope_detail::End() { World::EndBuild(); }

void World::RunStart() {
    State& s = S();
    // Start may enable further components; they start in this same pass.
    for (std::size_t i = 0; i < s.toStart.size(); ++i) {
        Component* c = s.toStart[i].get();
        if (c && Hooks::Live(c) && !Hooks::Started(c)) Hooks::Start(c);
    }
    s.toStart.erase(std::remove_if(s.toStart.begin(), s.toStart.end(),
                                   [](const Ref<Component>& r) {
                                       Component* c = r.get();
                                       // Disabled components can be dropped, since Enable queues
                                       // them again as long as they have not started.
                                       return !c || Hooks::Started(c) || !Hooks::Live(c);
                                   }),
                    s.toStart.end());
}

namespace {
template <class F>
void ForLive(const char* hook, std::uint8_t skip, F&& f) {
    State& s = S();
    // Packs when holes exceed both 64 and a quarter of the list: 300 entries with 80 holes shrink
    // to 220, while 70 holes are left in place.
    if (s.holes > 64 && s.holes * 4 > s.live.size()) {
        std::vector<Component*> packed;
        packed.reserve(s.live.size() - s.holes);
        for (Component* c : s.live)
            if (c) packed.push_back(c);
        s.live.swap(packed);
        s.holes = 0;
        // Disable finds an entry by its slot, so every slot must follow the packing.
        for (std::size_t i = 0; i < s.live.size(); ++i) Hooks::SetSlot(s.live[i], static_cast<int>(i));
    }
    // The count is fixed up front, so components enabled during this pass are appended beyond it
    // and wait for the next one.
    const std::size_t n = s.live.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = s.live[i];
        if (c && !(c->skippedHooks() & skip) && c->IsAlive() && Hooks::Started(c)) Guard(c, hook, [&] { f(c); });
    }
}
}  // namespace

void World::RunFixedUpdate() {
    ForLive("FixedUpdate", Component::kSkipsFixedUpdate, [](Component* c) { c->FixedUpdate(); });
}
void World::RunUpdate() {
    ForLive("Update", Component::kSkipsUpdate, [](Component* c) { c->Update(); });
}
void World::RunLateUpdate() {
    ForLive("LateUpdate", Component::kSkipsLateUpdate, [](Component* c) { c->LateUpdate(); });
}

void World::QueueDestroy(Object* target) {
    if (auto* go = dynamic_cast<GameObject*>(target)) {
        if (!go->IsAlive()) return;
        // The tree counts as destroyed from now on, though its memory stays until Flush. The check
        // above keeps an object already marked from being queued again.
        MarkTree(go);
        if (GameObject* parent = go->parentObject()) parent->transform()->OnChildrenChanged();
    } else if (auto* c = dynamic_cast<Component*>(target)) {
        if (!c->IsAlive()) return;
        if (dynamic_cast<Transform*>(c)) {
            Log::Error("core", "Destroying a transform is not permitted; destroy its object instead");
            return;
        }
        c->MarkDestroyed();
        if (GameObject* go = c->gameObject())
            go->transform()->OnComponentChanged(c, Transform::ComponentChange::Changed);
    }
    S().doomed.push_back({target, target->Life()});
}

// Deletes before returning, so raw pointers to the target must not be used afterwards.
void World::DestroyNow(Object* target) {
    if (auto* go = dynamic_cast<GameObject*>(target)) {
        if (go->Life()->freed) return;
        Hooks::DestroyObject(go);
    } else if (auto* c = dynamic_cast<Component*>(target)) {
        if (dynamic_cast<Transform*>(c)) {
            Log::Error("core", "Destroying a transform is not permitted; destroy its object instead");
            return;
        }
        Hooks::DestroyComponent(c);
    }
}

void World::Flush() {
    State& s = S();
    while (!s.doomed.empty()) {
        // Hooks may queue more targets, so each batch is moved out before it is walked and the
        // loop runs until no new ones appear.
        auto batch = std::move(s.doomed);
        s.doomed.clear();
        for (auto& d : batch) {
            if (d.life->freed) continue;  // went with an ancestor
            if (auto* go = dynamic_cast<GameObject*>(d.target))
                Hooks::DestroyObject(go);
            else if (auto* c = dynamic_cast<Component*>(d.target))
                Hooks::DestroyComponent(c);
        }
    }
}

void World::TearDown(GameObject* go) {
    Held<GameObject> held(go);
    Hooks::DestroyHooks(go);
    // A destroy hook may have deleted the object already, leaving nothing to mark.
    if (held.get()) MarkTree(go);
}

namespace {
template <class F>
void ForAllLive(F&& f) {
    // Components enabled by a broadcast hook miss this broadcast, and those disabled or destroyed
    // before their turn are skipped. Start need not have run.
    std::vector<Ref<Component>> snapshot;
    for (Component* c : S().live)
        if (c) snapshot.emplace_back(c);
    for (auto& r : snapshot)
        if (Component* c = r.get(); c && Hooks::Live(c)) f(c);
}
}  // namespace

void World::BroadcastPause(bool paused) {
    ForAllLive([paused](Component* c) { Guard(c, "OnApplicationPause", [&] { c->OnApplicationPause(paused); }); });
}
void World::BroadcastFocus(bool focused) {
    ForAllLive([focused](Component* c) { Guard(c, "OnApplicationFocus", [&] { c->OnApplicationFocus(focused); }); });
}
void World::BroadcastQuit() {
    ForAllLive([](Component* c) { Guard(c, "OnApplicationQuit", [&] { c->OnApplicationQuit(); }); });
}

std::size_t World::LiveCount() { return S().live.size() - S().holes; }

// Forgets the bookkeeping without running hooks or deleting anything.
void World::Reset() {
    State& s = S();
    s.live.clear();
    s.holes = 0;
    s.toStart.clear();
    s.buildDepth = 0;
    s.builtRoots.clear();
    s.doomed.clear();
}

}  // namespace engine
