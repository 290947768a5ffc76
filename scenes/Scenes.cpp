#include "scenes/Scenes.h"

#include "engine/core/Scene.h"
#include "scenes/GameplayScene.h"
#include "scenes/StartupScene.h"

namespace scenes {

void RegisterAll() {
    engine::SceneManager::Register(kStartupScene, BuildStartupScene);
    engine::SceneManager::Register(kGameplayScene, BuildGameplayScene);
}

}  // namespace scenes
