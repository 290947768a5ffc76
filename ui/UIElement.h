// UIElement: the base of the tween motion components (move, peek, fade,
// bob, scale). A subclass says what one animation is (CreateAnimation); the
// base builds and starts it each time the object is enabled (or on Play),
// applies the shared settings (delay, easing, real or game time, auto-kill),
// raises OnStart and OnComplete, and kills the animation when the object is
// disabled. Real time by default, so the interface moves while the game is
// paused.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

class UIElement : public engine::Component {
public:
    bool autokill = true;
    bool autoplay = true;
    bool timescaleIndependant = true;
    bool killOnDisable = true;
    float time = 0.25f;  // the main tween's duration, seconds
    float delay = 0;     // start delay of the whole animation, seconds
    engine::Ease easing = engine::Ease::InOutSine;
    engine::EventList<> OnStart;
    engine::EventList<> OnComplete;
    // The animation built last (may be stale once it finished).
    engine::Tween currentTween;

    // Builds the animation without starting its settings; the base builds none.
    virtual engine::Tween CreateAnimation() { return {}; }
    // Readies the object before the animation is built.
    virtual void Setup() {}

    // Setup (when asked), then build and start the animation.
    void Play(bool setup);
    // Applies the element's easing and time mode.
    engine::Tween SetEasing(engine::Tween t) const;
    // Raises OnStart and OnComplete from currentTween and makes the element
    // its owner. `alsoOnComplete` runs at completion before OnComplete.
    void AddCallbacks(engine::TweenCallback alsoOnComplete = {});

    void OnEnable() override;
    void OnDisable() override;

protected:
    // Logs that the object lacks what the element needs; the element then builds nothing.
    void LogMissing(const char* element, const char* needed) const;
};
