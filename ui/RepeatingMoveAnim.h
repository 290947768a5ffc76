// RepeatingMoveAnim: a button animation that nudges its object out and back
// twice in a burst, rests, and repeats for ever. Each enabling puts the object
// back where the first cycle began before starting again, so it never drifts.
#pragma once
#include "engine/core/Math.h"
#include "engine/tween/Sequence.h"
#include "ui/ButtonAnimation.h"

class RepeatingMoveAnim : public ButtonAnimation {
public:
    engine::Vec3 direction{0, 0, 0};  // local offset (or target when not relative)
    bool relative = true;
    float time = 0.5f;     // one leg of the nudge
    float waitTime = 2.f;  // rest after each burst
    float delay = 0.25f;   // before the first burst
    engine::Sequence sequence;

    void OnEnable() override { Play(); }
    void Play() override;
};
