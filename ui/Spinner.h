// Spinner: spins its object endlessly about its forward axis while enabled;
// the speed can be changed while it spins.
#pragma once
#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

class Spinner : public engine::Component {
public:
    float rotateSpeed = 30;  // degrees per `time` seconds about local z; negative turns the other way
    float time = 1;
    engine::Tween currentTween;

    // The running spin's speed factor (1 the set speed, 0 stopped); nothing without a spin.
    void AdjustSpeed(float factor) { currentTween.SetTimeScale(factor); }

    void OnEnable() override;
    void OnDisable() override { currentTween.Kill(); }
};
