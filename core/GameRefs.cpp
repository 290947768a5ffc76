/*
 * Holds the process-wide slots through which components find the scene's managers, and empties
 * them when the engine resets. Clearing a slot drops only the handle; the manager itself is not
 * destroyed.
 */
#include "core/GameRefs.h"

#include "engine/core/Engine.h"

engine::Ref<UIController> GameRefs::uiController;
engine::Ref<UIGameCanvas> GameRefs::gameCanvas;
engine::Ref<engine::Camera> GameRefs::uiCamera;
engine::Ref<engine::Camera> GameRefs::perspectiveCamera;
Sounds* GameRefs::sounds = nullptr;
engine::Ref<engine::Transform> GameRefs::levelTrashBin;
engine::Ref<GameResources> GameRefs::resources;
engine::Ref<UICurrencies> GameRefs::currencies;
engine::Ref<UITutorialControl> GameRefs::tutorialControl;
engine::Ref<engine::Transform> GameRefs::uiTrashBin;
engine::Ref<engine::Transform> GameRefs::hudTrashBin;
engine::Ref<TranslucentSource> GameRefs::translucentSource;

void GameRefs::Reset() {
    uiController.reset();
    gameCanvas.reset();
    uiCamera.reset();
    perspectiveCamera.reset();
    // A plain pointer does not notice when its target goes away, so it has to be nulled by hand; a
    // stale one would still look filled.
    sounds = nullptr;
    levelTrashBin.reset();
    resources.reset();
    currencies.reset();
    tutorialControl.reset();
    uiTrashBin.reset();
    hudTrashBin.reset();
    translucentSource.reset();
}

namespace {
const engine::ListenerId kResetHook = engine::Engine::resetting().Add([] { GameRefs::Reset(); });
}  // namespace
