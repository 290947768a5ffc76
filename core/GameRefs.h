// GameRefs: the static references holder. Scene-level managers register
// themselves here when they are created, so every other component reaches
// them without searching the scene. Slots hold weak handles: a destroyed
// manager reads as empty. The sound table is a plain pointer that the audio
// manager keeps valid while it lives; callers skip an empty slot.
#pragma once
#include "engine/core/Object.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

class UIController;
class UIGameCanvas;
class Sounds;
class GameResources;
class UICurrencies;
class UITutorialControl;
class TranslucentSource;

class GameRefs {
public:
    static engine::Ref<UIController> uiController;
    static engine::Ref<UIGameCanvas> gameCanvas;
    static engine::Ref<engine::Camera> uiCamera;
    static engine::Ref<engine::Camera> perspectiveCamera;
    static Sounds* sounds;
    static engine::Ref<engine::Transform> levelTrashBin;
    static engine::Ref<GameResources> resources;
    static engine::Ref<UICurrencies> currencies;
    static engine::Ref<UITutorialControl> tutorialControl;
    static engine::Ref<engine::Transform> uiTrashBin;
    static engine::Ref<engine::Transform> hudTrashBin;
    static engine::Ref<TranslucentSource> translucentSource;

    // Empties every slot (process start; tests through Engine::ResetForTests).
    static void Reset();
};
