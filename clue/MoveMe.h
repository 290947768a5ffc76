// MoveMe: moves its object along a list of local points, easing each move and
// pausing after it, then back again through them (or once, forwards only).
#pragma once
#include <cstddef>
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"

namespace engine {
class SpriteRenderer;
}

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
    // Markers an author may show along the path; ClearVisualPathPoints fades them out.
    std::vector<engine::Ref<engine::SpriteRenderer>> visualPathPoints;
    // For anything that wants to follow the motion (a marker, a look-at): called
    // when it starts and after each completed pass with the next path target
    // (the points, then the start position, round again; through the object's
    // own transform) and the first point's duration and wait.
    std::function<void(engine::Vec3 target, float duration, float wait)> onNextTarget;

    // Authoring aid: a point where the object stands now.
    void AddReturnPoint();
    // Fades every path marker out in 0.25 s and removes each one when faded.
    void ClearVisualPathPoints();

    void Start() override;

    engine::Sequence sequence() const { return sequence_; }

private:
    void NotifyNextTarget();

    engine::Sequence sequence_;
    std::vector<engine::Vec3> pathTargets_;
    std::size_t nextTarget_ = 0;
};
