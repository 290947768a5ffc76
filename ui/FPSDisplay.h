// FPSDisplay: the smoothed frame time and frame rate in a text label, as
// "16.7 ms (60 fps)". Off unless switched on (the debug menu's frame-rate toggle).
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}

class FPSDisplay : public engine::Component {
public:
    // The running average of the unscaled frame time, seconds.
    float smoothedFrameTime() const { return smoothedFrameTime_; }
    // One frame's step of the average, and the label text for an average.
    static float Smooth(float average, float frameTime) { return average + (frameTime - average) * 0.1f; }
    static std::string Format(float frameTime);

    // The game's label: built hidden; the debug menu's frame-rate toggle shows it.
    static void Register(FPSDisplay* display) { current_ = display; }
    static void SetShown(bool shown);
    static bool IsShown();

    void Awake() override;
    void Update() override;

private:
    static engine::Ref<FPSDisplay> current_;
    engine::Ref<engine::Text> label_;
    float smoothedFrameTime_ = 0;
};
