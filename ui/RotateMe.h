// RotateMe: turns an object, once or endlessly, after a start delay; with a
// fake pivot the pivot turns instead and swings this object about it.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenTypes.h"

namespace engine {
class Transform;
}

class RotateMe : public engine::Component {
public:
    engine::Ref<engine::Transform> fakePivot;
    engine::Ease easing = engine::Ease::Linear;
    bool loop = true;
    engine::LoopType loopType = engine::LoopType::Incremental;
    bool setFrom = true;
    engine::Vec3 rotateFrom{0, 0, 0};  // Euler degrees
    engine::Vec3 rotateTo{0, 0, 0};
    float time = 0.5f;
    bool autostart = true;
    bool ignoreTimescale = false;
    float initialDelay = 0;  // unscaled seconds between Play and the first turn
    float delay = 0;         // pause after each turn

    void Awake() override;
    void Start() override;
    // Each call starts one more turning sequence.
    void Play();

    // The sequence started last (empty until the first turn begins).
    engine::Sequence sequence() const { return sequence_; }

private:
    void StartRotation();
    engine::Sequence sequence_;
};
