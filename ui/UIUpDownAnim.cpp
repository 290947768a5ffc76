/*
 * Places the rect at its start and tweens it to the far end, or hands back the tween it already
 * holds.
 */
#include "ui/UIUpDownAnim.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweens.h"

engine::Tween UIUpDownAnim::CreateAnimation() {
    // A tween held from an earlier build counts even once it has finished.
    if (currentTween.generation() != 0 && continous) return currentTween;
    auto* r = dynamic_cast<engine::RectTransform*>(transform());
    if (!r) {
        LogMissing("UIUpDownAnim", "a rect transform");
        return {};
    }
    const engine::Vec2 start = relative ? r->anchoredPosition() + moveFrom : moveFrom;
    r->SetAnchoredPosition(start);
    // moveTo counts from the shifted start: standing at y 100 with moveFrom -10 and moveTo 20, the
    // object moves between 90 and 110.
    engine::Tween t = engine::tween::AnchorPos(r, relative ? start + moveTo : moveTo, time);
    currentTween = t;
    if (loop) t.SetLoops(-1, engine::LoopType::Yoyo);
    return t;
}
