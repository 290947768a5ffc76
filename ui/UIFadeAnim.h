// UIFadeAnim: fades a canvas group from `startingAlpha` to `finalAlpha`.
#pragma once
#include "ui/UIElement.h"

class UIFadeAnim : public UIElement {
public:
    float startingAlpha = 0;
    float finalAlpha = 1;
    // Take the group's alpha at each build as the end (and keep it in finalAlpha).
    bool useCurrentlySetAsFinal = false;
    // Apply the start alpha when built rather than when the tween starts.
    bool instantSet = true;

    engine::Tween CreateAnimation() override;
};
