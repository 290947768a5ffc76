/*
 * Shows or hides the stage's parts by the tunables, read at each enabling, and drives the flashes
 * from game events. The flashes fade out when a mode starts and in when a stage or level is
 * completed, whatever value the stage event carries.
 */
#include "ui/UIBackground.h"

#include "core/GameEvents.h"
#include "core/GameTunables.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UITweens.h"

void UIBackground::OnEnable() {
    // Flashes start dark and, with the audience off, nothing here lights them.
    if (engine::CanvasGroup* group = flashes.get()) group->SetAlpha(0);
    const GameTunables& config = GameTunables::Get();
    const bool audienceOn = config.background_audience_enabled == 1;
    if (audienceOn) {
        modeStarted_ = GameEvents::onModeStarted.Add([this](HintMode) { FadeFlashes(0); });
        stageCompleted_ = GameEvents::onStageCompleted.Add([this](bool) { FadeFlashes(1); });
        levelCompleted_ = GameEvents::onLevelCompleted.Add([this] { FadeFlashes(1); });
        // Marks the three handles as valid; OnDisable relies on it and not on the tunable.
        subscribed_ = true;
    }
    if (engine::GameObject* a = audience.get()) a->SetActive(audienceOn);
    if (engine::GameObject* p = platform.get()) p->SetActive(config.fancy_stage_enabled == 1);
}

void UIBackground::OnDisable() {
    // Removes what this enabling added, even if the remote switch changed since.
    if (!subscribed_) return;
    // The handlers hold this object's pointer, so they must not outlast the enabling that added
    // them.
    GameEvents::onModeStarted.Remove(modeStarted_);
    GameEvents::onStageCompleted.Remove(stageCompleted_);
    GameEvents::onLevelCompleted.Remove(levelCompleted_);
    subscribed_ = false;
}

void UIBackground::FadeFlashes(float to) {
    if (engine::CanvasGroup* group = flashes.get()) engine::tween::Fade(group, to, kFlashTime);
}
