/*
 * Moves the two groups of the start overlay in and out. Awake switches both off, Show switches
 * them on and drops the top one into place, and Hide runs the exit tweens, which switch each group
 * off when they end.
 */
#include "ui/screens/UIMenu.h"

#include "core/GameCore.h"
#include "core/SaveData.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "ui/UISound.h"

namespace tween = engine::tween;
using engine::Ease;

void UIMenu::Awake() {
    if (top) top->gameObject()->SetActive(false);
    if (bottom) bottom->gameObject()->SetActive(false);
}

void UIMenu::Start() {
    if (!level) return;
    if (!GameCore::save) {
        engine::Log::Warning("ui", "The menu shows no level: no saved game is loaded");
        return;
    }
    // Set once: a new level always comes with a new scene.
    level->SetText(engine::Str("LEVEL ", GameCore::save->level));
}

void UIMenu::Show() {
    if (top) top->gameObject()->SetActive(true);
    if (bottom) bottom->gameObject()->SetActive(true);
    // Stops a hide still under way, whose end would switch the group off again after it was shown.
    tween::Kill(top.get());
    tween::Kill(bottom.get());
    // The group travels from its own height to 0: one 200 high starts at y 200 and lands 0.6
    // seconds after the call, delay included.
    if (engine::RectTransform* rect = top.get())
        tween::AnchorPosY(rect, 0, 0.4f).From(rect->rect().height).SetEase(Ease::OutBack).SetDelay(0.2f);
    if (btn) btn->SetInteractable(true);
    ui_sound::Play(&Sounds::whooshOut);
}

void UIMenu::Hide() {
    if (btn) btn->SetInteractable(false);
    // No kill: an entry tween still running goes on (a resumed level hides in the frame it shows).
    if (engine::RectTransform* rect = top.get()) {
        engine::Ref<engine::RectTransform> group = rect;
        tween::AnchorPosY(rect, rect->rect().height, 0.4f).SetEase(Ease::InBack).OnComplete([group] {
            if (group) group->gameObject()->SetActive(false);
        });
    }
    if (engine::RectTransform* rect = bottom.get()) {
        engine::Ref<engine::RectTransform> group = rect;
        tween::Scale(rect, 0.f, 0.25f).SetEase(Ease::InBack).OnComplete([group] {
            if (group) group->gameObject()->SetActive(false);
        });
    }
    ui_sound::Play(&Sounds::whooshOut);
}
