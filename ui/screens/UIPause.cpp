#include "ui/screens/UIPause.h"

#include "core/GameCore.h"
#include "core/GameRefs.h"
#include "core/SaveData.h"
#include "engine/core/Log.h"
#include "ui/UIController.h"

void UIPause::StopClock() {
    GameCore::SetTimeScale(0);
    holdsClock_ = true;
}

void UIPause::ReleaseClock() {
    GameCore::SetTimeScale(1);
    holdsClock_ = false;
}

void UIPause::OnEnable() {
    UIPanel::OnEnable();
    StopClock();
}

void UIPause::OnDisable() {
    // The clock first: the switcher may already be torn down when the scene unloads.
    ReleaseClock();
    UIPanel::OnDisable();
}

void UIPause::OnDestroy() {
    // The scene went while the customisation panel opened from here was up.
    if (holdsClock_) ReleaseClock();
}

void UIPause::OnPlay() { Hide(); }

void UIPause::OnCustomize() {
    Hide();
    StopClock();  // the game stays stopped while the player dresses
    UIController* controller = GameRefs::uiController.get();
    if (!controller) {
        // Never leave the game stopped with nothing open.
        engine::Log::Error("ui", "No panel switcher to open the customisation panel; the pause panel stays");
        Show();
        return;
    }
    controller->ShowAndCallback(PanelType::Customize, [] {
        if (UIController* c = GameRefs::uiController.get()) c->Show(PanelType::Pause);
    });
}

void UIPause::OnQuit() {
    if (GameCore::save)
        GameCore::save->ResetStage(true);
    else
        engine::Log::Warning("ui", "Quitting a level with no saved game loaded");
    // The panel stays open: it lets the clock go when the scene unloads under it.
    GameCore::RestartLevel();
}
