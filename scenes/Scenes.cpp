/*
 * Binds three scene names to their builder functions; a scene inserted between them would shift
 * the index of those after it.
 */
#include "scenes/Scenes.h"

#include "engine/core/Scene.h"
#include "scenes/GameplayScene.h"
#include "scenes/PainterScene.h"
#include "scenes/StartupScene.h"

namespace scenes {

void RegisterAll() {
    engine::SceneManager::Register(kStartupScene, BuildStartupScene);
    engine::SceneManager::Register(kGameplayScene, BuildGameplayScene);
    engine::SceneManager::Register(kPainterScene, BuildPainterScene);
}

}  // namespace scenes
