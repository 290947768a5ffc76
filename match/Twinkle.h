// Twinkle: an image that blinks for ever at its own pace: hidden for a pause
// drawn once (0.5 to 1.5 s), then half a second in and half a second out.
#pragma once
#include "engine/core/Component.h"
#include "engine/tween/Sequence.h"

class Twinkle : public engine::Component {
public:
    void Start() override;

    engine::Sequence sequence() const { return sequence_; }

private:
    engine::Sequence sequence_;
};
