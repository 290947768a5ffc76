// UIScanLines: moves the child lines of a container downward across it in an
// endless, evenly staggered loop. The starts are staggered in real time; the
// lines move on game time, so they stand still while the game is paused.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class RectTransform;
}

class UIScanLines : public engine::Component {
public:
    float duration = 1.5f;  // one crossing, and the length of the whole stagger
    engine::Ref<engine::RectTransform> rectTransform;
    float scanHeight = 0;

    void Awake() override;
};
