// UIScaleVectorAnim: scales an object from `startScale` to `endScale`. With
// `checkYoyo` the object's pulse (YoYoButton) rests while it scales and
// resumes when the scale is reached.
#pragma once
#include "engine/core/Math.h"
#include "ui/UIElement.h"

class UIScaleVectorAnim : public UIElement {
public:
    engine::Vec3 startScale{0, 0, 0};
    engine::Vec3 endScale{1, 1, 1};
    bool checkYoyo = false;

    // Puts the object to startScale.
    void Setup() override;
    // From the current scale: an animator that builds it directly scales
    // from wherever the object is.
    engine::Tween CreateAnimation() override;
};
