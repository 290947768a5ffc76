// Fader: the full-screen overlay that hides the level while it starts. One
// instance lives across scene loads; a copy brought by a reloaded scene
// destroys itself. The level driver makes it opaque and then clears it:
//
//   Fader::Instance->SetAlpha(1);
//   Fader::Instance->FadeIn(0.25f);   // opaque 0.25 s more, then clear in 0.25 s
#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"

namespace engine {
class CanvasGroup;
}

class Fader : public engine::Component {
public:
    static engine::Ref<Fader> Instance;

    // Found at creation when not set: the first group on the object or below.
    engine::Ref<engine::CanvasGroup> canvasGroup;

    void SetAlpha(float alpha);
    // Stops a running fade where it is, sets `from` at once, and fades to
    // `to` after `delay`; onComplete runs when it gets there.
    void DOFade(float from, float to, std::function<void()> onComplete, float delay, float duration, engine::Ease ease);
    // Opaque for 0.25 s, then clear linearly over `duration`.
    void FadeIn(float duration, std::function<void()> onComplete = {});

    void Awake() override;
};
