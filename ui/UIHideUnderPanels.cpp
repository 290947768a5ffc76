/*
 * Asks the panel switcher every frame and toggles the covered object only when the answer changes.
 */
#include "ui/UIHideUnderPanels.h"

#include "core/GameRefs.h"
#include "engine/core/GameObject.h"
#include "ui/UIController.h"

void UIHideUnderPanels::LateUpdate() {
    engine::GameObject* target = covered.get();
    if (!target) return;
    const UIController* panels = GameRefs::uiController.get();
    // A missing switcher counts as no panel open.
    const bool hide = panels && panels->AnyActiveFullscreenUI();
    if (hide == hidden_) return;
    hidden_ = hide;
    target->SetActive(!hide);
}
