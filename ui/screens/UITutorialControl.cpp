/*
 * Offers itself in GameRefs and keeps the card on show in shownTutorial. ShowTutorial hides an
 * earlier card first, and HideTutorial, which also runs at a stage end while this component is
 * enabled, switches the card off at once or after a fade.
 */
#include "ui/screens/UITutorialControl.h"

#include "core/GameEvents.h"
#include "core/GameRefs.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UITweens.h"

void UITutorialControl::Awake() {
    // A live control keeps the slot; one left from an unloaded scene reads as empty.
    if (!GameRefs::tutorialControl) GameRefs::tutorialControl = this;
}

void UITutorialControl::OnEnable() {
    stageEnded_ = GameEvents::onStageEnded.Add([this] { HideTutorial(); });
}

void UITutorialControl::OnDisable() {
    // The listener captures this, so it must go before the control does, or the event would call
    // into a destroyed object.
    GameEvents::onStageEnded.Remove(stageEnded_);
    stageEnded_ = 0;
}

void UITutorialControl::ShowTutorial(HintMode mode) {
    engine::GameObject* card = mode == HintMode::Breaker ? breakerTutorial.get() : nullptr;
    if (!card) {
        engine::Log::Error("ui", "Tutorial not found");
        return;
    }
    if (shownTutorial) HideTutorial();
    shownTutorial = card;
    card->SetActive(true);
}

void UITutorialControl::HideTutorial() {
    engine::GameObject* card = shownTutorial.get();
    // Cleared before the fade starts, so a second call during the fade finds no card and starts no
    // other.
    shownTutorial = nullptr;
    if (!card) return;
    auto* group = card->GetComponent<engine::CanvasGroup>();
    if (!group) {
        card->SetActive(false);
        return;
    }
    engine::Ref<engine::GameObject> ref = card;
    engine::tween::Fade(group, 0, kFadeSeconds).SetEase(engine::Ease::InOutSine).OnComplete([ref] {
        if (ref) ref->SetActive(false);
    });
}
