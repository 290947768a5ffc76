/*
 * ReadyGame has to run before StartGame: it copies the scene's stage into mode_ and sets it up,
 * and the later calls reach the stage only through mode_. LoadStage does nothing while mode_ is
 * null.
 */
#include "match/UIGameplay.h"

#include "audio/SoundEffect.h"
#include "audio/Sounds.h"
#include "core/GameCore.h"
#include "core/GameRefs.h"
#include "core/PanelType.h"
#include "core/SaveData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "match/LetterGuessing.h"
#include "match/Stage.h"
#include "ui/UIController.h"
#include "ui/screens/UIMenu.h"

void UIGameplay::Awake() { GameRefs::uiTrashBin = trashbin; }

void UIGameplay::ReadyGame() {
    if (uiMenu) {
        uiMenu->gameObject()->SetActive(true);
        uiMenu->Show();
    }
    mode_ = stage;
    if (!mode_) {
        engine::Log::Error("UIGameplay", "No letter-guessing stage was set; the level cannot start");
        return;
    }
    mode_->Setup(stand.get());
}

void UIGameplay::StartGame() {
    if (uiMenu) uiMenu->Hide();
    // The delayed call may come due after the component is gone, so the callback tests this
    // reference before using it.
    engine::Ref<UIGameplay> self(this);
    engine::tween::DelayedCall(
        kStageLoadDelay,
        [self] {
            if (self) self->LoadStage();
        },
        engine::TimeMode::Real)
        .SetLink(this);
    if (GameRefs::sounds && GameRefs::sounds->testSound) GameRefs::sounds->testSound->Play(1);
}

void UIGameplay::LoadStage() {
    if (mode_) mode_->Initialise();
}

void UIGameplay::OnPause() {
    if (GameRefs::uiController) GameRefs::uiController->Show(PanelType::Pause);
}

void UIGameplay::OnSettings() {
    if (GameRefs::uiController) GameRefs::uiController->Show(PanelType::Settings);
}

void UIGameplay::OnCustomize() {
    if (GameRefs::uiController) GameRefs::uiController->Show(PanelType::Customize);
}

void UIGameplay::DebugNext() {
    // At stage 0 this also leaves the menu as StartGame does; the mode's DebugNext still runs at
    // once, ahead of the delayed LoadStage.
    if (GameCore::save->stage == 0) StartGame();
    if (mode_) mode_->DebugNext();
}
