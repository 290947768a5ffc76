// UIMoveAnim: slides a UI object from `moveFrom` to `moveTo` (its anchored
// position), after a pause that belongs to every loop.
#pragma once
#include "engine/core/Math.h"
#include "engine/tween/TweenTypes.h"
#include "ui/UIElement.h"

class UIMoveAnim : public UIElement {
public:
    engine::Vec2 moveTo{0, 0};
    engine::Vec2 moveFrom{0, 0};
    // Take the position found at each build as moveTo.
    bool moveToInitial = false;
    engine::LoopType loopType = engine::LoopType::Yoyo;
    int loopCount = 1;  // -1: endless
    float initialDelay = 0;

    engine::Tween CreateAnimation() override;
};
