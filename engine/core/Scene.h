// Scenes: a scene owns its root objects. Scenes are made by builder functions
// registered by name (their build index is the order of registration).
// Loading replaces the active scene at the end of the frame; a background load
// holds its activation back until released, reporting at most 0.9 till then.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"

namespace engine {

class GameObject;

class Scene {
public:
    Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}
    ~Scene();
    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }
    int handle() const { return handle_; }
    bool isLoaded() const { return loaded_; }
    std::vector<GameObject*> GetRootGameObjects() const;
    std::size_t rootCount() const { return roots_.size(); }

private:
    friend class GameObject;
    friend class SceneManager;
    friend class Transform;
    friend class World;
    friend struct Hooks;
    std::string name_;
    int buildIndex_;
    int handle_ = 0;
    bool loaded_ = false;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

// A background scene load.
class AsyncOperation {
public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool allowSceneActivation = true;
    Event<AsyncOperation&> completed;

private:
    friend class SceneManager;
    std::string sceneName;
    float progress_ = 0;
    bool done_ = false;
};

using SceneBuilder = std::function<void(Scene&)>;

class SceneManager {
public:
    // Registers a scene builder; returns its build index.
    static int Register(const std::string& name, SceneBuilder builder);
    static bool Exists(const std::string& name);
    static int BuildIndexOf(const std::string& name);

    static Scene* GetActiveScene();
    // The holder of objects that survive scene loads.
    static Scene* PersistentScene();

    // Replaces the active scene at the end of this frame.
    static void LoadScene(const std::string& name);
    static void LoadScene(int buildIndex);
    // Loads in the background; activation waits for allowSceneActivation.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    // Loads at once (start-up and tests).
    static void LoadSceneNow(const std::string& name);

    // Notifications, raised before the next Update.
    static Event<Scene&>& sceneUnloaded();
    static Event<Scene&, Scene&>& activeSceneChanged();
    static Event<Scene&>& sceneLoaded();

    // Frame loop side: advances background loads and performs pending ones.
    static void Flush();
    static void UnloadAll();
    static void Reset();  // forgets scenes and registrations (tests)
    static void ClearRegistry();
};

}  // namespace engine
