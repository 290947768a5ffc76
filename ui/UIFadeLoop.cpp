/*
 * Awake picks the target once, a canvas group first and an image otherwise, and wraps its fade in
 * one endless sequence. With neither it warns and leaves loop_ empty.
 */
#include "ui/UIFadeLoop.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UITweens.h"

void UIFadeLoop::Awake() {
    canvasGroup = GetComponent<engine::CanvasGroup>();
    engine::Tween fade;
    if (engine::CanvasGroup* group = canvasGroup.get()) {
        fade = engine::tween::Fade(group, fadeTo, time);
    } else {
        image = GetComponent<engine::Image>();
        if (!image) {
            engine::Log::Warning("ui", engine::Str("UIFadeLoop on \"", name(), "\" has nothing to fade"));
            return;
        }
        fade = engine::tween::Fade(image.get(), fadeTo, time);
    }
    fade.From(fadeFrom, true).SetEase(ease).SetDelay(delay);
    // Drawn once: every pass of the loop holds the same gap.
    const float gap = useRepeatedDelay ? engine::Random::Range(repeatedDelayMin, repeatedDelayMax) : 0.f;
    // The gap is part of the sequence, so it recurs with the loop; with useRepeatedDelay off it is
    // 0.
    loop_ = engine::tween::NewSequence().Append(fade).AppendInterval(gap);
    loop_.SetLoops(-1, loopType);
}
