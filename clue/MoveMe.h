// MoveMe: moves its object along a list of local points, easing each move and
// pausing after it, then back again through them (or once, forwards only).
#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"

struct MovePoint {
    engine::Vec3 position{0, 0, 0};  // local, in the parent's space
    float waitTime = 1;              // pause after arriving, seconds
    float duration = 1;              // time of the move here, seconds
};

class MoveMe : public engine::Component {
public:
    engine::Ease easing = engine::Ease::InOutSine;
    bool loops = true;  // endless yoyo; off: one forward pass
    float initialWait = 0.5f;
    std::vector<MovePoint> _movePoints;

    // Authoring aid: a point where the object stands now.
    void AddReturnPoint();

    void Start() override;

    engine::Sequence sequence() const { return sequence_; }

private:
    engine::Sequence sequence_;
};
