/*
 * Play runs the steps in a fixed order: optional Setup, CreateAnimation, then the shared settings,
 * and keeps the result in currentTween for OnDisable to kill. Subclasses fill in the two virtual
 * steps.
 */
#include "ui/UIElement.h"

#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"

using engine::Tween;

void UIElement::Play(bool setup) {
    if (setup) Setup();
    Tween t = CreateAnimation();
    SetEasing(t);
    // Set on the outermost tween, so for a subclass that returns a sequence the delay holds back
    // the whole of it.
    t.SetDelay(delay);
    t.SetAutoKill(autokill);
    currentTween = t;
}

Tween UIElement::SetEasing(Tween t) const {
    const engine::Ease e = easing == engine::Ease::Unset ? engine::tween::DefaultEase() : easing;
    t.SetEase(e);
    t.SetTimeMode(timescaleIndependant ? engine::TimeMode::Real : engine::TimeMode::Game);
    return t;
}

// CreateAnimation must store its tween in currentTween before calling this; otherwise no callback
// is attached.
void UIElement::AddCallbacks(engine::TweenCallback alsoOnComplete) {
    if (!currentTween) return;
    currentTween.OnStart([this] { OnStart.Invoke(); });
    currentTween.OnComplete([this, also = std::move(alsoOnComplete)] {
        if (also) also();
        OnComplete.Invoke();
    });
    // Owned by the element now: killing the element's tweens reaches it, and
    // killing those of the animated object no longer does.
    currentTween.SetTarget(this);
}

void UIElement::OnEnable() {
    if (!autoplay) return;
    Setup();
    Play(false);
}

void UIElement::OnDisable() {
    // With killOnDisable off, the tween and its handle are left as they are.
    if (!killOnDisable) return;
    currentTween.Kill(false);
    currentTween = {};
}

void UIElement::LogMissing(const char* element, const char* needed) const {
    engine::Log::Warning("ui", engine::Str(element, " on \"", name(), "\" needs ", needed, " on its object"));
}
