/*
 * Builds the scale tween, keeps it in currentTween and adds the callbacks.
 */
#include "ui/UIScaleAnim.h"

#include "engine/tween/Tweens.h"

engine::Tween UIScaleAnim::CreateAnimation() {
    currentTween = engine::tween::Scale(transform(), end, time).From(start, instantSet);
    AddCallbacks();
    return currentTween;
}
