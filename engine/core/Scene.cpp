/*
 * Keeps the registered builders, the active scene and the persistent one in a single static state.
 * LoadScene and LoadSceneAsync only record a request; Flush later turns it into a call to
 * LoadSceneNow, which can also be called directly. That call tears down the old roots, raises
 * sceneUnloaded, runs the new builder, then raises activeSceneChanged and sceneLoaded, in that
 * order. The old scene object lives until the last of these events has returned.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {
namespace {
// An entry's position in the registry is its build index, so entries are replaced in place and not
// removed one by one.
struct Entry {
    std::string name;
    SceneBuilder builder;
};
struct State {
    std::vector<Entry> registry;
    std::unique_ptr<Scene> active;
    std::unique_ptr<Scene> persistent;
    // A single slot: a second LoadScene before the next Flush overwrites the first. Empty means
    // nothing is pending.
    std::string pendingLoad;
    std::vector<std::shared_ptr<AsyncOperation>> async;
    // Starts at 1, so handle 0 marks a scene that was never given one.
    int nextHandle = 1;
};
State& S() {
    static State s;
    return s;
}

std::unique_ptr<Scene> MakeEmpty(const std::string& name, int index) { return std::make_unique<Scene>(name, index); }

// Unload hooks may destroy other roots at once: each root's life is checked
// before its turn comes.
void TearDownRoots(const Scene& scene) {
    // The shared life stays readable after its root is destroyed, which the bare pointer would
    // not.
    std::vector<std::pair<GameObject*, std::shared_ptr<ObjectLife>>> roots;
    for (GameObject* root : scene.GetRootGameObjects()) roots.emplace_back(root, root->Life());
    for (auto& [root, life] : roots)
        if (!life->freed) World::TearDown(root);
}
}  // namespace

Scene::~Scene() {
    // Children before parents is handled by GameObject; roots go in reverse.
    while (!roots_.empty()) roots_.pop_back();
}

// Returns a snapshot of non-owning pointers, so a caller may add or destroy roots while walking
// it.
std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> out;
    out.reserve(roots_.size());
    for (const auto& r : roots_) out.push_back(r.get());
    return out;
}

int SceneManager::Register(const std::string& name, SceneBuilder builder) {
    auto& reg = S().registry;
    for (std::size_t i = 0; i < reg.size(); ++i)
        if (reg[i].name == name) {
            // Registering a name again keeps its index: after "A", "B" and "A" again, the call
            // returns 0 and "B" stays at 1.
            reg[i].builder = std::move(builder);
            return static_cast<int>(i);
        }
    reg.push_back({name, std::move(builder)});
    return static_cast<int>(reg.size() - 1);
}

bool SceneManager::Exists(const std::string& name) { return BuildIndexOf(name) >= 0; }

int SceneManager::BuildIndexOf(const std::string& name) {
    auto& reg = S().registry;
    for (std::size_t i = 0; i < reg.size(); ++i)
        if (reg[i].name == name) return static_cast<int>(i);
    return -1;
}

// Creates an empty loaded scene when there is none, so callers get no null. Index -1 says it did
// not come from the registry.
Scene* SceneManager::GetActiveScene() {
    State& s = S();
    if (!s.active) {
        s.active = MakeEmpty("Untitled", -1);
        s.active->handle_ = s.nextHandle++;
        s.active->loaded_ = true;
    }
    return s.active.get();
}

Scene* SceneManager::PersistentScene() {
    State& s = S();
    if (!s.persistent) {
        s.persistent = MakeEmpty("DontDestroyOnLoad", -1);
        s.persistent->handle_ = s.nextHandle++;
        s.persistent->loaded_ = true;
    }
    return s.persistent.get();
}

void SceneManager::LoadScene(const std::string& name) {
    if (!Exists(name)) {
        Log::Error("scene", Str("Scene '", name, "' couldn't be loaded because it is not registered"));
        return;
    }
    // Reached only for a known name, so a failed request leaves an earlier pending one in place.
    S().pendingLoad = name;
}

void SceneManager::LoadScene(int buildIndex) {
    auto& reg = S().registry;
    if (buildIndex < 0 || buildIndex >= static_cast<int>(reg.size())) {
        Log::Error("scene", Str("Scene with build index ", buildIndex, " couldn't be loaded"));
        return;
    }
    S().pendingLoad = reg[static_cast<std::size_t>(buildIndex)].name;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    auto op = std::make_shared<AsyncOperation>();
    op->sceneName = name;
    if (!Exists(name)) {
        Log::Error("scene", Str("Scene '", name, "' couldn't be loaded because it is not registered"));
        return op;
    }
    // The list and the caller share the operation, so Flush sees a change the caller makes to
    // allowSceneActivation.
    S().async.push_back(op);
    return op;
}

Event<Scene&>& SceneManager::sceneUnloaded() {
    static Event<Scene&> e;
    return e;
}
Event<Scene&, Scene&>& SceneManager::activeSceneChanged() {
    static Event<Scene&, Scene&> e;
    return e;
}
Event<Scene&>& SceneManager::sceneLoaded() {
    static Event<Scene&> e;
    return e;
}

void SceneManager::LoadSceneNow(const std::string& name) {
    State& s = S();
    const int index = BuildIndexOf(name);
    // Checked before anything is unloaded: an unknown name leaves the active scene as it was.
    if (index < 0) {
        Log::Error("scene", Str("Scene '", name, "' couldn't be loaded because it is not registered"));
        return;
    }
    // Unload the old scene: every object gets OnDisable and OnDestroy.
    std::unique_ptr<Scene> old = std::move(s.active);
    if (old) {
        TearDownRoots(*old);
        World::Flush();
    }
    auto scene = MakeEmpty(name, index);
    scene->handle_ = s.nextHandle++;
    // Made active before the listeners and the builder run, so GetActiveScene gives them the new
    // scene.
    s.active = std::move(scene);
    Scene& fresh = *s.active;
    if (old) {
        old->loaded_ = false;
        sceneUnloaded().Invoke(*old);
    }
    {
        BuildScope build;
        // Copied because a builder may register scenes, and a growing registry would move the
        // function while it runs.
        auto builder = s.registry[static_cast<std::size_t>(index)].builder;
        try {
            if (builder) builder(fresh);
        } catch (const std::exception& e) {
            // A failed build is not undone: the scene stays active with whatever was built before
            // the exception.
            Log::Error("scene", Str("building scene '", name, "' failed: ", e.what()));
        }
    }
    fresh.loaded_ = true;
    // The event passes references, so with no old scene listeners get a nameless one with index -1
    // and handle 0.
    Scene emptyOld("", -1);
    activeSceneChanged().Invoke(old ? *old : emptyOld, fresh);
    sceneLoaded().Invoke(fresh);
    old.reset();
}

void SceneManager::Flush() {
    State& s = S();
    // Background loads: "loading" takes a frame per step, then holds at 0.9.
    for (std::size_t i = 0; i < s.async.size(); ++i) {
        // Loading runs builders and listeners that may start further loads. The index and the
        // copied pointer stay valid when the list grows.
        auto op = s.async[i];
        if (op->done_) continue;
        if (op->progress_ < 0.9f) {
            // Progress reads 0.3, 0.6, 0.9 over three calls, so activation comes in the fourth at
            // the earliest. The minimum also trims float rounding above 0.9.
            op->progress_ = std::min(0.9f, op->progress_ + 0.3f);
            continue;
        }
        if (op->allowSceneActivation) {
            LoadSceneNow(op->sceneName);
            // Set once the scene is in place but before completed is raised, so its listeners see
            // a finished operation.
            op->progress_ = 1.f;
            op->done_ = true;
            op->completed.Invoke(*op);
        }
    }
    s.async.erase(std::remove_if(s.async.begin(), s.async.end(),
                                 [](const std::shared_ptr<AsyncOperation>& o) { return o->done_; }),
                  s.async.end());
    if (!s.pendingLoad.empty()) {
        // The slot is emptied before loading, so a LoadScene made by a builder or listener waits
        // for the next Flush instead of being wiped.
        std::string name = std::move(s.pendingLoad);
        s.pendingLoad.clear();
        LoadSceneNow(name);
    }
}

void SceneManager::UnloadAll() {
    State& s = S();
    for (Scene* scene : {s.active.get(), s.persistent.get()}) {
        if (!scene) continue;
        TearDownRoots(*scene);
    }
    World::Flush();
    // Only the active scene is announced; the persistent one goes without an event.
    if (s.active) {
        s.active->loaded_ = false;
        sceneUnloaded().Invoke(*s.active);
    }
    s.active.reset();
    s.persistent.reset();
    s.async.clear();
    s.pendingLoad.clear();
}

// Registered builders and the handle counter are kept; ClearRegistry drops the builders.
void SceneManager::Reset() {
    // Listeners first: a test's listeners may point at state that is gone.
    sceneUnloaded().Clear();
    activeSceneChanged().Clear();
    sceneLoaded().Clear();
    UnloadAll();
}

void SceneManager::ClearRegistry() { S().registry.clear(); }

}  // namespace engine
