/*
 * Opens and closes a panel through its object's active flag and reports each enable and disable to
 * the controller, if one is registered.
 */
#include "ui/UIPanel.h"

#include "core/GameRefs.h"
#include "engine/core/GameObject.h"
#include "ui/UIController.h"

void UIPanel::Show() { gameObject()->SetActive(true); }

void UIPanel::Hide() {
    if (onClose) {
        // Run a copy: the callback may assign a new onClose while it runs.
        const std::function<void()> callback = onClose;
        callback();
    }
    onClose = nullptr;
    gameObject()->SetActive(false);
}

void UIPanel::OnEnable() {
    if (UIController* controller = GameRefs::uiController.get()) controller->OnPanelChange();
}

void UIPanel::OnDisable() {
    if (UIController* controller = GameRefs::uiController.get()) controller->OnPanelChange();
}

// Reads the object's own flag, so a panel under an inactive parent can still count as open.
bool UIPanel::IsOpen() const { return gameObject()->activeSelf(); }
