#include "ui/screens/BackButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "ui/screens/BackButtonHandler.h"

void BackButton::Awake() {
    // Listeners the scene bound are the action; otherwise the button press is.
    if (action.GetPersistentEventCount() > 0) return;
    if (buttonToCall)
        action.AddListener([this] { PressButton(); });
    else
        action.AddListener([this] { DefaultAction(); });
}

void BackButton::OnEnable() { BackButtonHandler::PushEvent(&action); }

void BackButton::OnDisable() { BackButtonHandler::PopEvent(&action); }

void BackButton::Finish(bool pop) {
    if (pop) BackButtonHandler::PopEvent(&action);
}

void BackButton::PressButton() {
    engine::Button* button = buttonToCall.get();
    // The button's own active flag counts, not its parents': a close button
    // inside a group that is still fading in is pressed all the same.
    if (!button || !button->gameObject()->activeSelf() || !button->IsInteractable()) return;
    button->onClick.Invoke();
    if (autofinish) Finish(true);
}
