/*
 * Builds two slides in one endless sequence, the second placed by its start time.
 */
#include "ui/UIMoveBlik.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweens.h"

engine::Tween UIMoveBlik::CreateAnimation() {
    auto* r = dynamic_cast<engine::RectTransform*>(transform());
    if (!r) {
        LogMissing("UIMoveBlik", "a rect transform");
        return {};
    }
    r->SetAnchoredPosition(moveFrom);
    // With time 0.25, delayBetween 1 and time2 0.25, the first slide ends at 0.25 s and the second
    // runs from 1.25 s to 1.5 s.
    engine::Sequence s =
        engine::tween::NewSequence()
            .Append(engine::tween::AnchorPos(r, moveTo, time).SetEase(engine::Ease::OutBack))
            .Insert(time + delayBetween, engine::tween::AnchorPos(r, moveTo2, time2).SetEase(engine::Ease::InBack));
    // Each cycle starts again from moveFrom.
    s.SetLoops(-1, engine::LoopType::Restart);
    currentTween = s;
    AddCallbacks();
    return s;
}
