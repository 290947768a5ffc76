// UIScaleAnim: scales an object uniformly from `start` to `end`.
#pragma once
#include "ui/UIElement.h"

class UIScaleAnim : public UIElement {
public:
    float start = 0;
    float end = 1;
    // Apply the start scale when built rather than when the tween starts.
    bool instantSet = true;

    engine::Tween CreateAnimation() override;
};
