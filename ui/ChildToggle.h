// ChildToggle: shows its children one at a time in turn, switching every
// `delay` seconds of real time (so also while the game is paused).
// Neighbouring toggles can start out of step by their sibling index.
#pragma once
#include "engine/core/Component.h"

class ChildToggle : public engine::Component {
public:
    float delay = 0.5f;
    bool everyOtherOffset = true;
    float timer = 0;
    int currentIndex = 0;

    // Activates child i and deactivates every other.
    void ShowChild(int i);

    void Start() override;
    void Update() override;
};
