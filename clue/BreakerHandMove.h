// BreakerHandMove: the hand on the breaker tutorial card. It swipes from
// left to right over `duration` seconds, dipping once on the way, and back
// again, endlessly.
#pragma once
#include "engine/core/Component.h"
#include "engine/tween/Sequence.h"

class BreakerHandMove : public engine::Component {
public:
    static constexpr float kStartX = -180, kEndX = 198, kDipY = -73;
    float duration = 1;  // seconds of one swipe

    void Start() override;

    const engine::Sequence& swipe() const { return swipe_; }

private:
    engine::Sequence swipe_;
};
