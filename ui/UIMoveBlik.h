// UIMoveBlik: makes a UI object peek in and out again and again: from
// `moveFrom` out to `moveTo`, a hold, then on to `moveTo2`, endlessly.
#pragma once
#include "engine/core/Math.h"
#include "ui/UIElement.h"

class UIMoveBlik : public UIElement {
public:
    engine::Vec2 moveTo{0, 0};
    engine::Vec2 moveTo2{0, 0};
    float time2 = 0.25f;
    engine::Vec2 moveFrom{0, 0};
    float delayBetween = 1;

    engine::Tween CreateAnimation() override;
};
