/*
 * Runs the won-level panel from OnEnable, which reads what SetupUnlock stored, so that call has to
 * come before the panel is shown. ShowUnlockProgress fills the bar and then takes one of two ways:
 * a kind that has met its requirement opens the unlocked-kind panel when the fill ends, and
 * otherwise the skip-ahead offer is tried and the next-level buttons appear. A watched advert
 * joins the first way through OnSkipAheadRewarded. Callbacks that run later hold a Ref to this
 * panel and test it, since the panel may be gone by then.
 */
#include "ui/screens/UILevelCompleted.h"

#include <algorithm>
#include <cmath>

#include "core/GameCore.h"
#include "core/GameRefs.h"
#include "core/GameTunables.h"
#include "core/MathUtils.h"
#include "core/SaveData.h"
#include "core/UISlicedProgress.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "sdk/PlovikKit.h"
#include "ui/UIController.h"
#include "ui/UISound.h"
#include "ui/screens/UIUnlockedMode.h"
#include "ui/screens/WatchAdButton.h"

namespace tween = engine::tween;

namespace {
// The skip_ahead_variation value that picks the percentage text and the larger fractions; kNoOffer
// is the value that turns the offer off, and other values keep the offer with the plain scale.
constexpr int kBoostedScale = 2;
constexpr int kNoOffer = 0;

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// Rounds up, so a fraction just above zero already reads 1% and 0.201 reads 21%.
std::string Percent(float fraction) { return engine::Str(static_cast<int>(std::ceil(fraction * 100)), "%"); }
}  // namespace

void UILevelCompleted::SetupUnlock(HintMode mode, std::int32_t progress, std::int32_t required) {
    unlockMode = mode;
    unlockProgress = progress;
    unlockRequired = required;
}

// [SECTION] Showing the progress

void UILevelCompleted::OnEnable() {
    UIPanel::OnEnable();
    SetShown(nextBtn, false);
    ui_sound::Play(&Sounds::levelComplete);
    ui_sound::Play(&Sounds::levelCompleteApplause);
    ShowUnlockProgress();
    // The driver has advanced the saved level already: the headline names the one just won.
    if (lvlText && GameCore::save) lvlText->SetText(engine::Str("LEVEL ", GameCore::save->level - 1, "\n COMPLETED!"));
}

float UILevelCompleted::UnlockFraction(std::int32_t n) const {
    if (GameTunables::Get().skip_ahead_variation != kBoostedScale)
        return MathUtils::Ratio01(static_cast<float>(n), static_cast<float>(unlockRequired));
    // A kind that needs no levels has nothing to show (1/0 would fill the bar with NaN).
    if (unlockRequired <= 0) return 0;
    // With 5 levels required the step is 0.2 and each level adds 0.2 + 0.04 = 0.24, so 4 levels
    // fill 0.96 and 5 are clamped to 1. A progress of 0 makes callers pass -1, which is clamped to
    // 0.
    const float step = 1.f / static_cast<float>(unlockRequired);
    return std::clamp((step + step / static_cast<float>(unlockRequired)) * static_cast<float>(n), 0.f, 1.f);
}

void UILevelCompleted::ShowUnlockProgress() {
    SetShown(unlock, false);
    SetShown(newMode, unlockMode != HintMode::Invalid);
    if (unlockMode == HintMode::Invalid) {
        UpdateNextButtons();
        return;
    }
    // The bar is put at the fraction before this win, because FillTo starts from wherever the bar
    // stands: at progress 3 the fill runs from the fraction for 2 to the one for 3.
    if (unlockProgress >= 1 && progressFill) progressFill->SetFill(UnlockFraction(unlockProgress - 1));
    UpdateProgressText(0.3f);
    engine::Tween fill = FillTo(UnlockFraction(unlockProgress), 1).SetDelay(0.3f);
    if (unlockProgress >= unlockRequired) {
        // The next-level buttons wait until the unlocked-kind panel closes.
        engine::Ref<UILevelCompleted> self = this;
        fill.OnComplete([self] {
            if (UILevelCompleted* panel = self.get()) panel->ShowUnlockedMode();
        });
        return;
    }
    // The offer is decided first, since UpdateNextButtons chooses the button by whether the offer
    // group is already active.
    OfferSkipAhead();
    UpdateNextButtons();
}

// The boosted scale counts a percentage up over one second, with the same delay and length as the
// bar's fill. The other scales write the count at once, such as 3/5, and go blank when progress
// passes the requirement.
void UILevelCompleted::UpdateProgressText(float delay) {
    if (GameTunables::Get().skip_ahead_variation != kBoostedScale) {
        if (progressText)
            progressText->SetText(unlockProgress > unlockRequired ? std::string()
                                                                  : engine::Str(unlockProgress, "/", unlockRequired));
        return;
    }
    const float from = UnlockFraction(unlockProgress - 1);
    const float to = UnlockFraction(unlockProgress);
    if (progressText) progressText->SetText(Percent(from));
    engine::Ref<engine::Text> label = progressText;
    tween::Float(from, to, 1, [label](float value) {
        if (engine::Text* text = label.get()) text->SetText(Percent(value));
        ui_sound::Play(&Sounds::barFill);
    }).SetDelay(delay);
}

engine::Tween UILevelCompleted::FillTo(float target, float duration) {
    UISlicedProgress* bar = progressFill.get();
    if (!bar) {
        // Keep the timing, so what follows the fill (the unlocked-kind panel) still comes.
        engine::Log::Error("ui", "The level-completed panel has no progress bar");
        return tween::Float(0, target, duration, [](float) {});
    }
    engine::Ref<UISlicedProgress> ref = bar;
    return tween::Float(bar->GetFill(), target, duration,
                        [ref](float value) {
                            if (UISlicedProgress* b = ref.get()) b->SetFill(value);
                        })
        .SetTarget(bar);
}

void UILevelCompleted::KillFill() {
    if (progressFill) tween::Kill(progressFill.get());
}

void UILevelCompleted::UpdateNextButtons() {
    const bool offer = unlock && unlock->activeSelf();
    SetShown(nextBtn, !offer);
    SetShown(nextPassiveBtn, offer);
    if (nextPassiveBtn)
        if (auto* button = nextPassiveBtn->GetComponent<engine::Button>()) button->SetInteractable(offer);
}

// Comes when a fill completes, for a kind that met its requirement or after a rewarded advert.
// Setup runs before Show, so the panel has its contents and its close callback when it opens.
void UILevelCompleted::ShowUnlockedMode() {
    UIController* controller = GameRefs::uiController.get();
    UIUnlockedMode* panel = controller ? controller->GetPanel<UIUnlockedMode>(PanelType::UnlockedMode) : nullptr;
    if (!panel) {
        // The player must still be able to leave the level.
        engine::Log::Error("ui", "Missing UI UnlockedMode");
        UpdateNextButtons();
        return;
    }
    engine::Ref<UILevelCompleted> self = this;
    panel->Setup(unlockMode, [self] {
        if (UILevelCompleted* completed = self.get()) completed->UpdateNextButtons();
    });
    controller->Show(PanelType::UnlockedMode);
}

// [SECTION] Skip-ahead offer

void UILevelCompleted::OfferSkipAhead() {
    const auto& config = GameTunables::Get();
    if (config.skip_ahead_variation == kNoOffer) return;
    const std::int32_t left = unlockRequired - unlockProgress;
    // ShowUnlockProgress comes here only with progress below the requirement. With
    // skip_ahead_steps_left at 2, a kind at 3 of 5 gets the offer and one at 2 of 5 does not.
    if (left == 0 || left > config.skip_ahead_steps_left) return;
    if (!GameCore::save ||
        static_cast<std::int32_t>(GameCore::save->modes.unlocked_modes.size()) < config.skip_ahead_start_from_unlock)
        return;
    SetShown(unlock, true);
    if (WatchAdButton* button = watchAd.get()) {
        engine::Ref<UILevelCompleted> self = this;
        button->Setup(
            kSkipAheadPlace,
            [self] {
                if (UILevelCompleted* panel = self.get()) panel->OnSkipAheadRewarded();
            },
            nullptr, kAdCountdown);
    } else {
        engine::Log::Error("ui", "The skip-ahead offer has no advert button");
    }
    PlovikKit::trackRewardedOffer(kSkipAheadPlace);
}

void UILevelCompleted::OnSkipAheadRewarded() {
    if (engine::GameObject* passive = nextPassiveBtn.get()) {
        // Turned off at once, not when the shrinking ends, so the level cannot be left through
        // this button while the unlock plays out.
        if (auto* button = passive->GetComponent<engine::Button>()) button->SetInteractable(false);
        engine::Ref<engine::GameObject> ref = passive;
        tween::Scale(passive->transform(), 0.f, 0.25f).SetEase(engine::Ease::InBack).OnComplete([ref] {
            if (ref) ref->SetActive(false);
        });
    }
    SetShown(unlock, false);
    if (GameCore::save) {
        Modes& modes = GameCore::save->modes;
        modes.AddUnlocked(unlockMode);
        modes.PickNextUnlock();
    }
    // The first fill may still be running and would write the bar as well, so it is stopped before
    // the new fill starts from where the bar stands.
    KillFill();
    engine::Ref<UILevelCompleted> self = this;
    FillTo(1, 1).SetDelay(0.25f).OnComplete([self] {
        if (UILevelCompleted* panel = self.get()) panel->ShowUnlockedMode();
    });
    // Raised before UpdateProgressText, which counts from the fraction of unlockProgress - 1 to
    // that of unlockProgress.
    ++unlockProgress;
    if (GameCore::save) ++GameCore::save->modes.skips;
    UpdateProgressText(0.25f);
}

// [SECTION] Leaving

void UILevelCompleted::OnRestart() {
    GameCore::ShowInterstitial(kInterstitialPlace, GameCore::save ? GameCore::save->completions - 1 : 0);
    GameCore::RestartLevel();
}
