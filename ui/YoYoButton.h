// YoYoButton: makes a button pulse, growing and shrinking endlessly, to draw
// the eye; real time by default, so it pulses on while the game is paused.
// Disabling stops it and puts the rest scale back.
#pragma once
#include "engine/core/Math.h"
#include "engine/tween/Ease.h"
#include "ui/ButtonAnimation.h"

class YoYoButton : public ButtonAnimation {
public:
    float amount = 1.05f;  // scale at the far end, or added to the rest scale when relative
    float time = 0.4f;     // one leg, seconds
    bool relative = false;
    bool playOnEnable = true;
    bool playing = false;
    float delay = 0;
    engine::Ease ease = engine::Ease::InOutSine;
    engine::Vec3 initialScale{1, 1, 1};  // the rest scale, restored by Stop
    bool timeIndependant = true;

    // Starts the pulse unless it runs already or the object is inactive.
    void Play() override;
    // Kills the transform's tweens and restores the rest scale at once.
    void Stop();
    void SetInitialScaleAndPlay(const engine::Vec3& scale);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};
