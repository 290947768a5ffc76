/*
 * Pops the bulb and hides its cover on each change from unlit to lit.
 */
#include "match/UIStageBulb.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

void UIStageBulb::SetActive(bool on) {
    if (!lit && on) ActivateInactive(inactive.get());
    lit = on;
}

void UIStageBulb::ActivateInactive(engine::GameObject* cover) {
    engine::tween::Scale(transform(), 1.3f, 0.1f);
    // The 0.2 s delay lets the 0.1 s growth finish first.
    engine::tween::Scale(transform(), 1.f, 0.45f).SetEase(engine::Ease::OutBack).SetDelay(0.2f);
    if (cover) cover->SetActive(false);
}
