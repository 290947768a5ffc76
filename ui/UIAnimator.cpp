#include "ui/UIAnimator.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "ui/UIElement.h"

void UIAnimator::OnEnable() {
    sequence_.Kill();
    sequence_ = engine::tween::NewSequence();
    for (UIElement* element : gameObject()->GetComponentsInChildren<UIElement>(false)) {
        if (element->autoplay) continue;  // it plays by itself
        engine::Tween t = element->CreateAnimation();
        if (!t) continue;
        sequence_.Insert(element->delay, element->SetEasing(t));
    }
    if (onStart)
        sequence_.OnStart([this] {
            if (onStart) onStart();
        });
    if (onComplete)
        sequence_.OnComplete([this] {
            if (onComplete) onComplete();
        });
    // Kept after it completes, so GetSequence stays valid; dies with this component.
    sequence_.SetAutoKill(false).SetTarget(this);
    sequence_.Play();
}
