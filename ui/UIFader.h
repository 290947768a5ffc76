// UIFader: the restart transition. Begin raises a colour overlay with an
// exponential approach on real time, restarts the level once the overlay is
// opaque, and clears it in the first frame after the reloaded scene is
// active. One instance lives across scene loads; a copy destroys itself.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
}

class UIFader : public engine::Component {
public:
    static engine::Ref<UIFader> Instance;

    engine::Ref<engine::Image> img;
    float alpha = 0;                      // may pass 1
    float fadeDamp = 1;                   // approach rate per second
    engine::Color fadeColor{0, 0, 0, 0};  // its alpha is replaced
    bool fadingIn = false;
    bool start = false;  // a fade is running

    // Towards opaque; the level restarts when it gets there.
    void Begin();
    // Clears the overlay in the next frame.
    void FadeIn();
    void SetImageColor(const engine::Color& color);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    engine::ListenerId sceneListener_ = 0;
};
