/*
 * Puts the hand at its left end and starts one endless back-and-forth sequence on its
 * RectTransform.
 */
#include "clue/BreakerHandMove.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweens.h"

using namespace engine;

void BreakerHandMove::Start() {
    auto* rect = dynamic_cast<RectTransform*>(transform());
    if (!rect) return;
    const float y = rect->anchoredPosition().y;
    rect->SetAnchoredPosition({kStartX, y});
    // With duration 1 the dip takes 0.5 s down and 0.5 s back, ending with the swipe.
    swipe_ =
        tween::NewSequence()
            .Append(tween::AnchorPosX(rect, kEndX, duration).SetEase(Ease::InOutSine))
            .Join(tween::AnchorPosY(rect, kDipY, duration * 0.5f).SetEase(Ease::InOutSine).SetLoops(2, LoopType::Yoyo))
            .SetLoops(-1, LoopType::Yoyo)
            .SetTarget(rect);
}
