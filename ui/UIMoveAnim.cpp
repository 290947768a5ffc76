/*
 * Builds a sequence of a pause and one slide and loops it as a whole, which is why the pause
 * recurs.
 */
#include "ui/UIMoveAnim.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweens.h"

engine::Tween UIMoveAnim::CreateAnimation() {
    auto* r = dynamic_cast<engine::RectTransform*>(transform());
    if (!r) {
        LogMissing("UIMoveAnim", "a rect transform");
        return {};
    }
    // Must be read before the next line overwrites the position with moveFrom.
    if (moveToInitial) moveTo = r->anchoredPosition();
    r->SetAnchoredPosition(moveFrom);
    engine::Sequence s = engine::tween::NewSequence()
                             .PrependInterval(initialDelay)
                             .Append(engine::tween::AnchorPos(r, moveTo, time).SetEase(easing));
    s.SetLoops(loopCount, loopType);
    currentTween = s;
    AddCallbacks();
    return s;
}
