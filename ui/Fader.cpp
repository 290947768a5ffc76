/*
 * Fades one canvas group between alpha values and reports the end through a callback. FadeIn is a
 * preset of DOFade, and both need the group that Awake looks up when none is set. Without a group
 * SetAlpha does nothing, while DOFade still calls back.
 */
#include "ui/Fader.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/SingleInstance.h"
#include "engine/ui/UITweens.h"

engine::Ref<Fader> Fader::Instance;

void Fader::Awake() {
    // A copy is already marked for destruction here, so it skips the rest of the setup.
    if (!KeepFirstInstance(Instance, this)) return;
    if (!canvasGroup) canvasGroup = gameObject()->GetComponentInChildren<engine::CanvasGroup>(true);
    if (!canvasGroup) engine::Log::Warning("ui", "The fader has no canvas group to fade");
}

void Fader::SetAlpha(float alpha) {
    if (engine::CanvasGroup* group = canvasGroup.get()) group->SetAlpha(alpha);
}

void Fader::DOFade(float from, float to, std::function<void()> onComplete, float delay, float duration,
                   engine::Ease ease) {
    engine::CanvasGroup* group = canvasGroup.get();
    if (!group) {
        // Nothing to fade: the opener still hears that the fade is over.
        if (onComplete) onComplete();
        return;
    }
    // Killed before the alpha is set, or the older fade would go on writing its own values over
    // this one.
    engine::tween::Kill(group);
    group->SetAlpha(from);
    engine::tween::Fade(group, to, duration).SetEase(ease).SetDelay(delay).OnComplete([done = std::move(onComplete)] {
        if (done) done();
    });
}

void Fader::FadeIn(float duration, std::function<void()> onComplete) {
    // The overlay goes from 1 to 0, so it is the scene that appears; a duration of 0.25 ends 0.5 s
    // after the call.
    DOFade(1, 0, std::move(onComplete), 0.25f, duration, engine::Ease::Linear);
}
