#include "scenes/Scenes.h"

#include "engine/core/Scene.h"

namespace scenes {

void RegisterAll() {
    // The start-up scene; its loading screen is composed here as it grows.
    engine::SceneManager::Register(kStartupScene, [](engine::Scene&) {});
}

}  // namespace scenes
