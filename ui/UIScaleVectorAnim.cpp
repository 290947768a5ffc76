#include "ui/UIScaleVectorAnim.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "ui/YoYoButton.h"

void UIScaleVectorAnim::Setup() {
    UIElement::Setup();
    // Without its pulse the element builds nothing, so it leaves the scale alone too.
    if (checkYoyo && !GetComponent<YoYoButton>()) return;
    transform()->SetLocalScale(startScale);
}

engine::Tween UIScaleVectorAnim::CreateAnimation() {
    engine::Ref<YoYoButton> pulse;
    if (checkYoyo) {
        pulse = GetComponent<YoYoButton>();
        if (!pulse) {
            LogMissing("UIScaleVectorAnim", "a YoYoButton");
            return {};
        }
        pulse->Stop();
    }
    currentTween = engine::tween::Scale(transform(), endScale, time);
    // The pulse resumes when the scale is reached (pulse is empty without checkYoyo).
    AddCallbacks([pulse] {
        if (pulse) pulse->Play();
    });
    return currentTween;
}
