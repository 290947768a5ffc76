// UIFadeLoop: fades a canvas group (or, without one, an image) for ever in a
// loop, with an optional random gap drawn once at creation.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenTypes.h"

namespace engine {
class CanvasGroup;
class Image;
}  // namespace engine

class UIFadeLoop : public engine::Component {
public:
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::Image> image;
    engine::Ease ease = engine::Ease::Linear;
    engine::LoopType loopType = engine::LoopType::Yoyo;
    float time = 0;
    float delay = 0;
    float fadeFrom = 0;
    float fadeTo = 1;
    bool useRepeatedDelay = false;
    float repeatedDelayMin = 0.35f;
    float repeatedDelayMax = 0.65f;

    void Awake() override;

    engine::Sequence loop() const { return loop_; }

private:
    engine::Sequence loop_;
};
