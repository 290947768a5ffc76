// UIAnimator: each time it is enabled, plays the motion elements on its object
// and below it (those not playing by themselves) as one timeline, each at its
// own delay. The previous timeline is killed where it stands.
#pragma once
#include "engine/core/Component.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenTypes.h"

class UIAnimator : public engine::Component {
public:
    engine::TweenCallback onStart;
    engine::TweenCallback onComplete;

    // The current timeline (empty before the first enabling).
    engine::Sequence GetSequence() const { return sequence_; }

    void OnEnable() override;
    void OnDestroy() override { sequence_.Kill(); }

private:
    engine::Sequence sequence_;
};
