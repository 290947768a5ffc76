// World: the engine's bookkeeping of live components, hook order, deferred
// destruction and building scopes. Used by GameObject, Component, scenes and
// the frame loop; game code never calls it.
#pragma once
#include <cstddef>

#include "engine/core/BuildScope.h"

namespace engine {

class Component;
class GameObject;
class Object;

class World {
public:
    // Called when a component is attached or an object becomes active.
    static void ComponentAdded(Component* c);
    static void Activated(GameObject* go);
    static void Deactivated(GameObject* go);
    static void SetEnabled(Component* c, bool enabled);

    // While a build scope is open (scene building, template instantiation),
    // Awake and OnEnable wait until the whole tree is built and its fields set.
    static void BeginBuild();
    static void EndBuild();
    static bool Building();

    // Frame phases.
    static void RunStart();
    static void RunFixedUpdate();
    static void RunUpdate();
    static void RunLateUpdate();
    static void Flush();  // deferred destroys

    static void QueueDestroy(Object* target);
    static void DestroyNow(Object* target);
    // Runs OnDisable and OnDestroy on a whole tree, marks it destroyed, but
    // leaves ownership to the caller (scene unload).
    static void TearDown(GameObject* go);

    static void BroadcastPause(bool paused);
    static void BroadcastFocus(bool focused);
    static void BroadcastQuit();

    static std::size_t LiveCount();
    static void Reset();
};

}  // namespace engine
