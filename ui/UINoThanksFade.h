// UINoThanksFade: fades a panel part in and lets it take taps only after a
// while (the "no thanks" under an offer should not be hit by accident).
#pragma once
#include "ui/UIElement.h"

class UINoThanksFade : public UIElement {
public:
    float startingAlpha = 0;
    float finalAlpha = 1;
    // Take the group's alpha at each build as finalAlpha.
    bool useCurrentlySetAsFinal = false;
    // Seconds from the start of the fade until the group is interactable.
    float activateRaycastTime = 1;

    engine::Tween CreateAnimation() override;
};
