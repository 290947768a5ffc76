/*
 * Builds the canvas group's fade, or returns an empty tween when there is no group.
 */
#include "ui/UIFadeAnim.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UITweens.h"

engine::Tween UIFadeAnim::CreateAnimation() {
    auto* g = GetComponent<engine::CanvasGroup>();
    if (!g) {
        LogMissing("UIFadeAnim", "a canvas group");
        return {};
    }
    // Read before From, which with instantSet overwrites the alpha with startingAlpha.
    if (useCurrentlySetAsFinal) finalAlpha = g->alpha();
    currentTween = engine::tween::Fade(g, finalAlpha, time).From(startingAlpha, instantSet);
    AddCallbacks();
    return currentTween;
}
