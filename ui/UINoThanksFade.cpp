/*
 * Fades a canvas group that takes no input until activateRaycastTime is reached in the sequence,
 * whatever the length of the fade.
 */
#include "ui/UINoThanksFade.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UITweens.h"

engine::Tween UINoThanksFade::CreateAnimation() {
    auto* g = GetComponent<engine::CanvasGroup>();
    if (!g) {
        LogMissing("UINoThanksFade", "a canvas group");
        return {};
    }
    g->SetInteractable(false);
    // Read before the alpha is replaced by startingAlpha.
    if (useCurrentlySetAsFinal) finalAlpha = g->alpha();
    g->SetAlpha(startingAlpha);
    // The callback tests this reference when it runs, so a group that is gone by then is skipped.
    engine::Ref<engine::CanvasGroup> group = g;
    engine::Sequence s = engine::tween::NewSequence()
                             .Append(engine::tween::Fade(g, finalAlpha, time))
                             .InsertCallback(activateRaycastTime, [group] {
                                 if (group) group->SetInteractable(true);
                             });
    currentTween = s;
    AddCallbacks();
    return s;
}
