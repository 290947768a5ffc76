/*
 * OnEnable puts the panel in its dark starting state with the controls locked, and InitStage picks
 * the first choice, loads its model and schedules the opening that undoes that state step by step.
 * The current choice is held in gender and written to the save's characterId as well. OnChange
 * passes a new choice on to the contestant and to listeners, and OnContinue closes the panel.
 */
#include "match/UIGenderSelection.h"

#include "audio/SoundEffect.h"
#include "audio/Sounds.h"
#include "core/GameCore.h"
#include "core/GameEvents.h"
#include "core/GameRefs.h"
#include "core/GameResources.h"
#include "core/GameTunables.h"
#include "core/SaveData.h"
#include "engine/core/GameObject.h"
#include "engine/render/Animator.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "people/Character.h"
#include "match/Contester.h"
#include "match/UIGenderButton.h"

using engine::Ease;

void UIGenderSelection::InitStage() {
    // Only 1 selects 1; every other configured value, such as 2 or -1, falls back to 0.
    gender = GameTunables::Get().default_gender == 1 ? 1 : 0;
    Character* body = contester ? contester->Character() : nullptr;
    if (body && GameRefs::resources)
        body->LoadModel(GameRefs::resources->GetPlayerModel(gender == static_cast<int>(Gender::Male)));
    GameCore::save->characterId = gender;
    UpdateButtons(gender);
    // Read after LoadModel, and null without a body, so each trigger tests it first.
    animator = body ? body->Animator() : nullptr;
    AnimateAppear();
}

void UIGenderSelection::OnEnable() {
    // The switcher hears of the opening too: it turns on the camera that draws the contestant.
    UIPanel::OnEnable();
    if (uiElements) {
        uiElements->SetAlpha(0);
        uiElements->SetInteractable(false);
    }
    if (mainOverlay) mainOverlay->SetColor(engine::Color(0, 0, 0, 1));
    // Each part hidden here is shown again by a timed step of AnimateAppear or by ShowCharacter.
    for (auto* part : {characterHolder.get(), okButton.get(), leftLight.get(), rightLight.get(), stationaryMask.get()})
        if (part) part->SetActive(false);
    // Stays in force until OnContinue lifts it.
    if (GameRefs::sounds) GameRefs::sounds->MuffleMusic();
}

void UIGenderSelection::AnimateAppear() {
    namespace tween = engine::tween;
    engine::Ref<UIGenderSelection> self(this);
    // The steps capture a bare this, so they must be scheduled through this helper, which tests
    // self before running them. They count game time.
    auto at = [this, self](float time, std::function<void()> step) {
        tween::DelayedCall(
            time,
            [self, step] {
                if (self) step();
            },
            engine::TimeMode::Game)
            .SetLink(this);
    };
    // Both openings close to a slit, then widen back to their full size.
    for (engine::RectTransform* rect : {overlayMask.get(), lightCookie.get()}) {
        if (!rect) continue;
        // The full size has to be read before the width is set to 0, since it is the tween's end
        // value; the height never changes.
        const engine::Vec2 full = rect->sizeDelta();
        rect->SetSizeDelta({0, full.y});
        engine::Ref<engine::RectTransform> target(rect);
        // The duration is the gap between two marks, so the widening ends at kOverlayFadeAt, just
        // as the dark overlay begins to fade. Moving either mark shifts both effects.
        tween::To(
            rect, [target] { return target ? target->sizeDelta() : engine::Vec2{}; },
            [target](engine::Vec2 v) {
                if (target) target->SetSizeDelta(v);
            },
            full, kOverlayFadeAt - kCharacterAt)
            .SetDelay(kCharacterAt)
            .SetEase(Ease::OutBack)
            .SetLink(this);
    }
    at(kCharacterAt, [this] { ShowCharacter(); });
    if (mainOverlay) {
        engine::Ref<engine::Image> overlay = mainOverlay;
        tween::ToAlpha(
            overlay.get(), [overlay] { return overlay ? overlay->color() : engine::Color{}; },
            [overlay](engine::Color c) {
                if (overlay) overlay->SetColor(c);
            },
            0, kRightLightAt - kOverlayFadeAt)
            .SetDelay(kOverlayFadeAt)
            .SetEase(Ease::InOutSine)
            .SetLink(this);
    }
    at(kLeftLightAt, [this] {
        if (leftLight) leftLight->SetActive(true);
    });
    at(kRightLightAt, [this] {
        if (rightLight) rightLight->SetActive(true);
    });
    if (uiElements) {
        engine::Ref<engine::CanvasGroup> group = uiElements;
        // The fade ends at kInteractableAt, when the step below unlocks the controls, so they take
        // input only once fully visible.
        tween::To(
            group.get(), [group] { return group ? group->alpha() : 0.f; },
            [group](float a) {
                if (group) group->SetAlpha(a);
            },
            1.f, kInteractableAt - kElementsAt)
            .SetDelay(kElementsAt)
            .SetEase(Ease::InOutSine)
            .SetLink(this);
    }
    at(kInteractableAt, [this] {
        if (uiElements) uiElements->SetInteractable(true);
    });
    at(kOkAt, [this] {
        if (okButton) okButton->SetActive(true);
    });
}

void UIGenderSelection::ShowCharacter() {
    if (stationaryMask) stationaryMask->SetActive(true);
    if (characterHolder) characterHolder->SetActive(true);
    if (animator) animator->SetTrigger("DressUp");
    if (GameRefs::sounds && GameRefs::sounds->genderSelect) GameRefs::sounds->genderSelect->Play(1);
}

void UIGenderSelection::OnChange(std::int32_t choice) {
    // Tapping the choice already shown does nothing, so the contestant is not initialised again
    // and no event goes out.
    if (choice == gender) return;
    gender = choice;
    UpdateButtons(choice);
    // Saved before the contestant is initialised and the event is sent, so whatever reads
    // characterId in either gets the new choice.
    GameCore::save->characterId = choice;
    if (contester) contester->Init(true);
    if (animator) animator->SetTrigger("Select");
    GameEvents::onContestantsChanged.Invoke();
}

void UIGenderSelection::OnContinue() {
    GameCore::save->characterId = gender;
    Hide();
    if (GameRefs::sounds) GameRefs::sounds->UnmuffleMusic();
}

void UIGenderSelection::UpdateButtons(std::int32_t choice) {
    // A choice other than 0 or 1 would leave both buttons in the not-chosen look.
    if (maleButton) maleButton->SetActive(choice == 0);
    if (femaleButton) femaleButton->SetActive(choice == 1);
}
