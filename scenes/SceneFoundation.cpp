#include "scenes/SceneFoundation.h"

#include "core/GameRefs.h"
#include "core/GameResources.h"
#include "engine/core/GameObject.h"
#include "scenes/DebugTools.h"
#include "scenes/MatchTemplates.h"

namespace scenes {

GameResources* EnsureResources() {
    if (GameResources* kept = GameRefs::resources.get()) return kept;
    auto* registry = engine::GameObject::Create("GameResources")->AddComponent<GameResources>();
    registry->LoadFromAssets();
    return registry;
}

// Why this order. Everything a scene builder makes wakes when the build ends,
// object by object in the order the objects were made (Awake, then OnEnable);
// the first frame's Start comes after. So what an Awake reads must be made
// before the object that reads it:
//
// 1. The match templates. The interface canvas's panel switcher (UIController)
//    fills the registry's letter pools from them in its Awake, and several
//    builders copy templates while they build.
// 2. The resources registry, before the level driver and the canvas. The level
//    driver (Gameplay) loads the saved game in its Awake, which applies the
//    remote level overrides to the registry's word data; the panel switcher
//    resets the registry's pools in its Awake. Made after either, the registry
//    is not yet registered when they wake, and each logs an error.
// 3. The debug tools' canvas, before the game's canvas. The debugger then
//    wakes (and is the level-debugging source) before the level driver and the
//    stage, and the game's interface canvas stays the last root canvas of the
//    scene, which is how the scene's tests and tools tell it from the others.
GameplayFoundation BuildGameplayFoundation() {
    GameplayFoundation made;
    RegisterMatchTemplates();
    made.resources = EnsureResources();
    made.debugger = BuildDebugTools();
    return made;
}

}  // namespace scenes
